#pragma once
// The options the toolkit under the window stand-in reads from a program's command line itself
// (-platform NAME, -display HOST:N, -geometry WxH+X+Y, -style NAME, -reverse, ...), with one or
// two leading dashes as the toolkit takes them, told apart from the program's own options so
// that the program can parse its own strictly and pass the others on untouched.

#include <string>
#include <vector>

namespace win {

struct SplitArguments {
    std::vector<std::string> platform;  // the toolkit's options with their values, in order
    std::vector<std::string> program;   // everything else, in order, "--" and what follows too
};

// Splits the arguments after the program's name. After "--" every argument is the program's.
SplitArguments SplitPlatformOptions(const std::vector<std::string>& arguments);

}  // namespace win
