#pragma once
// The forms a tool's command line takes as GNU tools do: "--name=value" as well as "--name value",
// and "--" after which nothing is an option.

#include <optional>
#include <string>

namespace orovia::tools {

// Marks the end of the options: what follows is taken as it is, even when it starts with "-".
constexpr const char* EndOfOptions = "--";

struct OptionText {
    std::string name;                  // "--lat", or the argument itself when it has no "="
    std::optional<std::string> value;  // what followed the "=" of "--lat=39.5"
};

// "--name=value" split at its first "="; any other argument whole, without a value.
OptionText SplitAttachedValue(const std::string& argument);

}  // namespace orovia::tools
