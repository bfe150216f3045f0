#pragma once
// The convention every Orovia tool keeps on its command line: --help prints the usage on standard
// output and exits 0; --version prints the version and exits 0; a usage error exits 2 with the
// usage on standard error; a file that cannot be read or written exits 1, saying why.

#include <optional>
#include <string>
#include <vector>

namespace orovia::tools {

constexpr int ExitSuccess = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

struct Tool {
    const char* name;   // "orovia-render"
    const char* usage;  // the usage text, ending in a newline
};

// "orovia-render (Orovia) 1.3": the name and the project's version.
std::string VersionLine(const Tool& tool);

// When the arguments ask for --help (or -h) or --version, prints the answer on standard output
// and gives the exit status; nothing otherwise.
std::optional<int> AnswerHelpOrVersion(const Tool& tool, const std::vector<std::string>& arguments);

// Prints "name: message" and the usage on standard error; gives ExitUsage.
int UsageError(const Tool& tool, const std::string& message);

// Prints "name: message" on standard error; gives ExitFailure.
int InputError(const Tool& tool, const std::string& message);

}  // namespace orovia::tools
