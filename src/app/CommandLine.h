#pragma once
// The viewer's own command line, the window system's options already taken out:
//
//     orovia [--zoom N] [--seed-from DIR] [--help-from DIR]
//
// --help prints the usage on standard output and --version "orovia VERSION", both with status 0;
// a usage error prints "orovia: MESSAGE" and the usage on standard error, with status 2.
// "--opt=value", "--opt value" and "--" are taken alike.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/ProgramStart.h"

namespace app {

constexpr int ExitUsage = 2;

struct ViewerOptions {
    StartOptions start;       // without the launcher's options, the bundled places
    std::optional<int> zoom;  // a whole number from 1 up, as given; none without --zoom
};

// The options, or the exit status once --help, --version or a usage error has been answered.
std::variant<ViewerOptions, int> ReadCommandLine(const std::vector<std::string>& arguments);

}  // namespace app
