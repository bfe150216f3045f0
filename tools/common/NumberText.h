#pragma once
// A number typed on a command line.

#include <optional>
#include <string>

namespace orovia::tools {

// The whole text read as a finite number; nothing when any of it is not part of one, or the
// number is out of range.
std::optional<double> ParseNumber(const std::string& text);

}  // namespace orovia::tools
