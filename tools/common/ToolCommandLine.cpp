#include "ToolCommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace orovia::tools {

std::string VersionLine(const Tool& tool) {
    return std::string(tool.name) + " (Orovia) " + OROVIA_VERSION;
}

std::optional<int> AnswerHelpOrVersion(const Tool& tool,
                                       const std::vector<std::string>& arguments) {
    // Only these two are looked for here; the tool reads the rest. After "--" nothing is an
    // option, even if it looks like one.
    CLI::App answers;
    answers.set_help_flag();
    answers.allow_extras();
    answers.allow_windows_style_options(false);
    bool help = false;
    bool version = false;
    answers.add_flag("-h,--help", help);
    answers.add_flag("--version", version);
    std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
    try {
        answers.parse(reversed);
    } catch (const CLI::ParseError&) {
        return std::nullopt;  // "--help=x" and the like: the tool's own reading refuses it
    }
    if (help) {
        std::fputs(tool.usage, stdout);
        return ExitSuccess;
    }
    if (version) {
        std::printf("%s\n", VersionLine(tool).c_str());
        return ExitSuccess;
    }
    return std::nullopt;
}

int UsageError(const Tool& tool, const std::string& message) {
    // No newline follows the usage because its text ends in one.
    std::fprintf(stderr, "%s: %s\n%s", tool.name, message.c_str(), tool.usage);
    return ExitUsage;
}

int InputError(const Tool& tool, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", tool.name, message.c_str());
    return ExitFailure;
}

}  // namespace orovia::tools
