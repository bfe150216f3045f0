#include "PlatformOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace win {

namespace {

// Those followed by a value, and those that stand alone (Qt's, QGuiApplication's, QApplication's
// and the X11 platform's).
constexpr std::array<std::string_view, 15> ValuedOptions{"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "geometry",
                                                         "qwindowtitle",
                                                         "title",
                                                         "qwindowicon",
                                                         "icon",
                                                         "session",
                                                         "display",
                                                         "name",
                                                         "style",
                                                         "stylesheet"};
constexpr std::array<std::string_view, 6> FlagOptions{"reverse", "widgetcount", "sync",
                                                      "nograb",  "dograb",      "testability"};
// Those whose value may follow an equals sign.
constexpr std::array<std::string_view, 3> JoinedOptions{"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its one or two dashes; empty for anything else.
std::string_view OptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-') return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

bool Holds(const auto& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsJoined(std::string_view name) {
    return std::any_of(JoinedOptions.begin(), JoinedOptions.end(),
                       [name](std::string_view prefix) { return name.starts_with(prefix); });
}

}  // namespace

SplitArguments SplitPlatformOptions(const std::vector<std::string>& arguments) {
    SplitArguments split;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--") {
            split.program.insert(split.program.end(), arguments.begin() + i, arguments.end());
            break;
        }
        const std::string_view name = OptionName(argument);
        if (Holds(ValuedOptions, name) && i + 1 < arguments.size()) {
            split.platform.push_back(argument);
            split.platform.push_back(arguments[++i]);
        } else if (Holds(FlagOptions, name) || IsJoined(name)) {
            split.platform.push_back(argument);
        } else {
            split.program.push_back(argument);
        }
    }
    return split;
}

}  // namespace win
