// The viewer's command line: the window system's options told apart from the viewer's own, and
// the real program as a user runs it, with no display to open: what it prints where, and its
// exit status.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "TempDirectory.h"
#include "app/CommandLine.h"
#include "win/messaging/PlatformOptions.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;
using Words = std::vector<std::string>;

// The window system's options, with one dash or two and their values, go to it; the rest, and
// all after "--", stay the program's.
struct SplitCase {
    const char* name;
    Words arguments;
    Words platform;
    Words program;
};

class SplitPlatformOptions : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitPlatformOptions, LeavesTheProgramItsOwn) {
    const win::SplitArguments split = win::SplitPlatformOptions(GetParam().arguments);
    EXPECT_EQ(split.platform, GetParam().platform);
    EXPECT_EQ(split.program, GetParam().program);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SplitPlatformOptions,
    ::testing::Values(SplitCase{"None", {}, {}, {}},
                      SplitCase{"ProgramOnly", {"--zoom", "2"}, {}, {"--zoom", "2"}},
                      SplitCase{"Mixed",
                                {"-platform", "xcb", "--zoom=2", "-display", ":1", "-reverse",
                                 "--seed-from", "/d"},
                                {"-platform", "xcb", "-display", ":1", "-reverse"},
                                {"--zoom=2", "--seed-from", "/d"}},
                      SplitCase{"TwoDashes",
                                {"--platform", "offscreen", "--style=fusion"},
                                {"--platform", "offscreen", "--style=fusion"},
                                {}},
                      SplitCase{
                          "ValueMissingIsTheProgramsToRefuse", {"-display"}, {}, {"-display"}},
                      SplitCase{"AfterDashesAllIsTheProgramsOwn",
                                {"--zoom", "2", "--", "-platform", "xcb"},
                                {},
                                {"--zoom", "2", "--", "-platform", "xcb"}},
                      SplitCase{"LookAlikesStay",
                                {"-platformx", "-s", "--displays"},
                                {},
                                {"-platformx", "-s", "--displays"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReadCommandLine, TakesTheLaunchersDirectoriesAndTheZoomInEitherForm) {
    const auto read =
        app::ReadCommandLine({"--seed-from", "/usr/share/o d", "--help-from=/h", "--zoom=3", "--"});
    ASSERT_TRUE(std::holds_alternative<app::ViewerOptions>(read));
    const app::ViewerOptions& options = std::get<app::ViewerOptions>(read);
    EXPECT_EQ(options.start.seedFrom, "/usr/share/o d");
    EXPECT_EQ(options.start.helpFrom, "/h");
    EXPECT_EQ(options.zoom, 3);

    const auto none = app::ReadCommandLine({});
    ASSERT_TRUE(std::holds_alternative<app::ViewerOptions>(none));
    EXPECT_EQ(std::get<app::ViewerOptions>(none).zoom, std::nullopt);
}

// The real program, started with no display it could open and without the test's offscreen
// platform.
struct ViewerRun {
    int status = -1;
    std::string out;
    std::string err;
};

ViewerRun RunViewer(const std::string& environment, const std::string& arguments) {
    TempDirectory dir;
    const std::string command =
        "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY "
        "-u XDG_SESSION_TYPE " +
        environment + " " + OROVIA_EXE + " " + arguments + " 2>err.txt";
    ViewerRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        run.out += buffer;
    const int raw = ::pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream err("err.txt");
    std::stringstream text;
    text << err.rdbuf();
    run.err = text.str();
    return run;
}

enum class Answer { Usage, Version, UsageError, NoDisplay };

struct ViewerCase {
    const char* name;
    const char* environment;
    const char* arguments;
    Answer answer;
    const char* says = "";  // a part of the one line that says what went wrong
};

class ViewerCommandLine : public ::testing::TestWithParam<ViewerCase> {};

TEST_P(ViewerCommandLine, AnswersOnTheRightStreamWithItsStatus) {
    const ViewerCase& c = GetParam();
    const ViewerRun run = RunViewer(c.environment, c.arguments);
    switch (c.answer) {
        case Answer::Usage:
            EXPECT_EQ(run.status, 0);
            EXPECT_THAT(run.out, StartsWith("usage: orovia [--zoom N]"));
            EXPECT_EQ(run.err, "");
            break;
        case Answer::Version:
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.out, std::string("orovia ") + OROVIA_VERSION + "\n");
            EXPECT_EQ(run.err, "");
            break;
        case Answer::UsageError:
            EXPECT_EQ(run.status, 2);
            EXPECT_EQ(run.out, "");
            EXPECT_THAT(run.err, StartsWith("orovia: "));
            EXPECT_THAT(run.err, HasSubstr(c.says));
            EXPECT_THAT(run.err, HasSubstr("\nusage: orovia [--zoom N]"));
            break;
        case Answer::NoDisplay:
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.out, "");
            EXPECT_THAT(run.err, StartsWith("orovia: cannot open a display ("));
            EXPECT_THAT(run.err, HasSubstr(c.says));
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ViewerCommandLine,
    ::testing::Values(ViewerCase{"Help", "", "--help", Answer::Usage},
                      ViewerCase{"HelpShort", "", "-h", Answer::Usage},
                      ViewerCase{"HelpAfterOtherOptions", "", "--zoom 2 --help", Answer::Usage},
                      ViewerCase{"Version", "", "--version", Answer::Version},
                      ViewerCase{"ZoomZero", "", "--zoom 0", Answer::UsageError, "\"0\""},
                      ViewerCase{"ZoomNegative", "", "--zoom -1", Answer::UsageError, "\"-1\""},
                      ViewerCase{"ZoomNan", "", "--zoom nan", Answer::UsageError, "\"nan\""},
                      ViewerCase{"ZoomWord", "", "--zoom abc", Answer::UsageError, "\"abc\""},
                      ViewerCase{"ZoomWithSuffix", "", "--zoom 2x", Answer::UsageError, "\"2x\""},
                      ViewerCase{"ZoomFraction", "", "--zoom=2.5", Answer::UsageError, "\"2.5\""},
                      ViewerCase{"ZoomWithoutValue", "", "--zoom", Answer::UsageError, "--zoom"},
                      ViewerCase{"UnknownOption", "", "--bogus", Answer::UsageError, "--bogus"},
                      ViewerCase{"UnknownShortOption", "", "-q", Answer::UsageError, "-q"},
                      ViewerCase{"Operand", "", "map.dat", Answer::UsageError, "map.dat"},
                      ViewerCase{"OptionAfterDashes", "", "-- --zoom 2", Answer::UsageError,
                                 "--zoom"},
                      ViewerCase{"NoOptions", "", "", Answer::NoDisplay, "DISPLAY is not set"},
                      ViewerCase{"Zoom", "", "--zoom 3", Answer::NoDisplay, "DISPLAY is not set"},
                      ViewerCase{"ZoomBeyondTheScreen", "", "--zoom 9", Answer::NoDisplay},
                      ViewerCase{"ZoomJoined", "", "--zoom=2 --", Answer::NoDisplay},
                      ViewerCase{"LaunchersOptions", "",
                                 "--seed-from /nowhere --help-from=/nowhere", Answer::NoDisplay},
                      ViewerCase{"XServerGone", "DISPLAY=:59999", "", Answer::NoDisplay,
                                 "no X server answers at :59999"},
                      ViewerCase{"DisplayOption", "", "-display :59998", Answer::NoDisplay,
                                 "no X server answers at :59998"},
                      ViewerCase{"WaylandWithoutCompositor",
                                 "WAYLAND_DISPLAY=orovia-none XDG_SESSION_TYPE=wayland", "",
                                 Answer::NoDisplay, "no Wayland compositor answers at orovia-none"},
                      ViewerCase{"WaylandPlatformWithoutCompositor", "WAYLAND_DISPLAY=orovia-none",
                                 "-platform wayland", Answer::NoDisplay, "platform \"wayland\""},
                      ViewerCase{"UnknownPlatform", "", "--platform nosuch", Answer::NoDisplay,
                                 "platform \"nosuch\""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
