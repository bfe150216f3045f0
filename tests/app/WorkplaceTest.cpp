// The program's start in the per-user working directory: made, entered and seeded with the
// bundled map files, each whole or not at all; every failure shown in a message box; the viewer
// started whenever the directory can be used.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "TempDirectory.h"
#include "app/CommandLine.h"
#include "app/ProgramStart.h"
#include "app/Workplace.h"
#include "fileio/AtomicFile.h"
#include "win/testseam/TestSeam.h"

namespace {

namespace fs = std::filesystem;

const fs::path Bundled = fs::path(OROVIA_SOURCE_DIR) / "data";

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test starts in a fresh directory with the environment naming `work` below it.
class Workplace : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"OROVIA_HOME", "XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
        ::unsetenv("XDG_DATA_HOME");
        ::setenv("OROVIA_HOME", (dir.Path() / "user/orovia").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("OROVIA_HOME");
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }

    bool Start() { return app::PrepareStart({Bundled.string(), ""}); }
    fs::path Work() const { return dir.Path() / "user/orovia"; }

    // The one message box shown, or fails.
    std::string OnlyMessage() {
        EXPECT_EQ(answers.Asked().size(), 1u);
        if (answers.Asked().empty()) return {};
        EXPECT_EQ(answers.Asked()[0].caption, "Error");
        return answers.Asked()[0].text;
    }

    // Every bundled map file in the working directory is whole or absent, never a part.
    void ExpectNoPartialFile() {
        for (const auto& entry : fs::directory_iterator(Bundled)) {
            if (entry.path().extension() != ".dat") continue;
            const fs::path copy = Work() / entry.path().filename();
            if (fs::exists(copy)) {
                EXPECT_EQ(Contents(copy), Contents(entry.path())) << copy;
            }
        }
    }

    TempDirectory dir;
    win::test::ScriptedAnswers answers;

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_F(Workplace, IsMadeEnteredAndSeededKeepingWhatTheUserHas) {
    fs::create_directories(Work());
    std::ofstream(Work() / "50125.dat") << "the user's own";
    std::ofstream(Work() / ".zelk.ini.Q7wX2p") << "left by a killed save";
    ASSERT_TRUE(Start());
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_EQ(fs::current_path(), fs::canonical(Work()));
    EXPECT_EQ(Contents("50125.dat"), "the user's own");
    EXPECT_EQ(Contents("35115.dat"), Contents(Bundled / "35115.dat"));
    EXPECT_EQ(Contents("city.dat"), Contents(Bundled / "city.dat"));
    EXPECT_EQ(Contents("places.txt"), Contents(Bundled / "places.txt"));
    EXPECT_FALSE(fs::exists(".zelk.ini.Q7wX2p")) << "a stale temporary is swept at start";
}

TEST_F(Workplace, FullDiskLeavesNoPartialFileSaysSoAndStarts) {
    fileio::test::FailNextReplacement(fileio::test::ReplaceStep::Write, ENOSPC);
    ASSERT_TRUE(Start());
    const std::string text = OnlyMessage();
    EXPECT_NE(text.find("35115.dat"), std::string::npos) << text;
    EXPECT_NE(text.find(std::strerror(ENOSPC)), std::string::npos) << text;
    EXPECT_FALSE(fs::exists(Work() / "35115.dat"));
    // Seven map files, the city file and the gazetteer.
    EXPECT_EQ(std::distance(fs::directory_iterator(Work()), fs::directory_iterator()), 9)
        << "every other file seeded, no temporary left";
    ExpectNoPartialFile();

    ASSERT_TRUE(Start());
    EXPECT_EQ(answers.Asked().size(), 1u) << "nothing more to report";
    EXPECT_EQ(Contents(Work() / "35115.dat"), Contents(Bundled / "35115.dat"))
        << "the next start seeds what the full disk kept out";
}

// A real full disk: a file system of 128 KiB, when this machine lets the test make one.
TEST_F(Workplace, RealFullFileSystemLeavesNoPartialFile) {
    fs::create_directories(Work());
    const std::string mount = "mount -t tmpfs -o size=128k tmpfs " + Work().string();
    if (std::system((mount + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    const bool started = Start();
    fs::current_path(dir.Path());
    ExpectNoPartialFile();
    const auto entries = std::distance(fs::directory_iterator(Work()), fs::directory_iterator());
    EXPECT_EQ(std::system(("umount " + Work().string()).c_str()), 0);
    EXPECT_TRUE(started);
    EXPECT_NE(OnlyMessage().find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_LT(entries, 9);
}

TEST_F(Workplace, LinkToNothingNamedLikeAMapFileIsReportedAndKept) {
    fs::create_directories(Work());
    fs::create_symlink(dir.Path() / "elsewhere/40125.dat", Work() / "40125.dat");
    ASSERT_TRUE(Start());
    EXPECT_NE(OnlyMessage().find("40125.dat"), std::string::npos);
    EXPECT_TRUE(fs::is_symlink(Work() / "40125.dat"));
    EXPECT_FALSE(fs::exists(dir.Path() / "elsewhere")) << "nothing written through the link";
    EXPECT_EQ(Contents("45125.dat"), Contents(Bundled / "45125.dat"));
}

// Places that cannot be a working directory: the program says why and does not start.
struct UnusableCase {
    const char* name;
    const char* variable;  // set to the place; OROVIA_HOME is unset otherwise
    const char* place;     // below the test's directory unless absolute
    const char* reasonPart;
};

class UnusablePlace : public Workplace, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusablePlace, IsReportedAndTheViewerDoesNotStart) {
    std::ofstream("a-file") << "x";
    ::unsetenv("OROVIA_HOME");
    const fs::path place = dir.Path() / GetParam().place;  // an absolute place stays as it is
    ::setenv(GetParam().variable, place.c_str(), 1);
    EXPECT_FALSE(Start());
    const std::string text = OnlyMessage();
    EXPECT_NE(text.find(GetParam().reasonPart), std::string::npos) << text;
    EXPECT_NE(text.find("OROVIA_HOME"), std::string::npos) << "says what the user can do";
    EXPECT_EQ(Contents(dir.Path() / "a-file"), "x");
}

INSTANTIATE_TEST_SUITE_P(
    Places, UnusablePlace,
    ::testing::Values(UnusableCase{"HomeNamesAFile", "OROVIA_HOME", "a-file", "not a directory"},
                      UnusableCase{"BelowAFile", "OROVIA_HOME", "a-file/orovia", "cannot make"},
                      UnusableCase{"UnwritableHome", "HOME", "/proc", "cannot make"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(StartOptions, WithoutTheLaunchersAreTheBundledPlacesOfTheCheckout) {
    // A program run where it was built (as this test is) finds what the launcher beside it
    // names: the checkout's map files and help document.
    const auto read = app::ReadCommandLine({"--zoom", "2"});
    ASSERT_TRUE(std::holds_alternative<app::ViewerOptions>(read));
    const app::StartOptions& options = std::get<app::ViewerOptions>(read).start;
    EXPECT_EQ(fs::path(options.seedFrom), Bundled);
    EXPECT_EQ(fs::path(options.helpFrom), fs::path(OROVIA_SOURCE_DIR) / "resources" / "help");
    EXPECT_TRUE(fs::exists(fs::path(options.helpFrom) / "zelk.hlp"));
}

// Which variable names the working directory; a relative XDG_DATA_HOME counts as unset, as the
// XDG base directories say, rather than being taken from wherever the program was started.
struct PathCase {
    const char* name;
    const char* orovia;  // nullptr: unset
    const char* xdg;
    const char* path;
};

class WorkplacePlace : public ::testing::TestWithParam<PathCase> {
protected:
    void SetUp() override {
        for (const char* name : {"OROVIA_HOME", "XDG_DATA_HOME", "HOME"})
            if (const char* value = std::getenv(name)) saved_.emplace_back(name, value);
    }
    void TearDown() override {
        for (const char* name : {"OROVIA_HOME", "XDG_DATA_HOME", "HOME"})
            ::unsetenv(name);
        for (const auto& [name, value] : saved_)
            ::setenv(name.c_str(), value.c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(WorkplacePlace, FollowsTheEnvironment) {
    const PathCase& c = GetParam();
    ::setenv("HOME", "/home/ada", 1);
    for (const auto& [name, value] : {std::pair{"OROVIA_HOME", c.orovia}, {"XDG_DATA_HOME", c.xdg}})
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    const fileio::Result<std::string> path = app::WorkplacePath();
    ASSERT_TRUE(path.Ok());
    EXPECT_EQ(path.Value(), c.path);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, WorkplacePlace,
    ::testing::Values(
        PathCase{"OroviaHomeFirst", "/w", "/x", "/w"},
        PathCase{"AbsoluteXdg", nullptr, "/x", "/x/orovia"},
        PathCase{"RelativeXdgIgnored", nullptr, "data", "/home/ada/.local/share/orovia"},
        PathCase{"DotXdgIgnored", nullptr, "./share", "/home/ada/.local/share/orovia"},
        PathCase{"EmptyXdg", nullptr, "", "/home/ada/.local/share/orovia"},
        PathCase{"HomeOnly", nullptr, nullptr, "/home/ada/.local/share/orovia"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
