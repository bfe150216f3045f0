#include "ToolCommandLine.h"

#include <cstdio>

namespace orovia::tools {

std::string VersionLine(const Tool& tool) {
    return std::string(tool.name) + " (Orovia) " + OROVIA_VERSION;
}

std::optional<int> AnswerHelpOrVersion(const Tool& tool,
                                       const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--") break;  // what follows is no option, even if it looks like one
        if (argument == "--help" || argument == "-h") {
            std::fputs(tool.usage, stdout);
            return ExitSuccess;
        }
        if (argument == "--version") {
            std::printf("%s\n", VersionLine(tool).c_str());
            return ExitSuccess;
        }
    }
    return std::nullopt;
}

int UsageError(const Tool& tool, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n%s", tool.name, message.c_str(), tool.usage);
    return ExitUsage;
}

int InputError(const Tool& tool, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", tool.name, message.c_str());
    return ExitFailure;
}

}  // namespace orovia::tools
