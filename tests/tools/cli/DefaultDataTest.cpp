// Without --data, the tools that read map files take those the viewer uses: its working
// directory's when it holds any; with none to be found, --data is a usage error.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ProgramRun.h"
#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;

struct DataCase {
    const char* name;
    const char* program;
    const char* arguments;  // without --data
    const char* output;     // the file it writes
};

class DefaultDataTest : public ::testing::TestWithParam<DataCase> {
protected:
    // The tool run with the working directory OROVIA_HOME names; standard error alone.
    static ProgramRun RunWithHome(const std::string& home) {
        return RunCommand("( OROVIA_HOME=" + home + " " + GetParam().program + " " +
                          GetParam().arguments + " 2>&1 >/dev/null )");
    }

    TempDirectory dir;
};

TEST_P(DefaultDataTest, TheWorkingDirectorysMapFilesAreRead) {
    fs::create_directory("home");
    fs::copy_file(fs::path(OROVIA_SOURCE_DIR) / "data" / "50125.dat", "home/50125.dat");
    const ProgramRun run = RunWithHome((dir.Path() / "home").string());
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::is_regular_file(GetParam().output));
}

TEST_P(DefaultDataTest, WithoutMapFilesAnywhereDataIsAUsageError) {
    fs::create_directory("empty");
    const ProgramRun run = RunWithHome((dir.Path() / "empty").string());
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, ::testing::HasSubstr("--data DIR is required"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("usage:"));
    EXPECT_FALSE(fs::exists(GetParam().output));
}

INSTANTIATE_TEST_SUITE_P(Tools, DefaultDataTest,
                         ::testing::Values(DataCase{"Export", OROVIA_EXPORT_EXE,
                                                    "--bounds 124 46 116 49 -o out.tif", "out.tif"},
                                           DataCase{"Render", OROVIA_RENDER_EXE,
                                                    "--lat 47.5 --lon 121.5 --view 3d -o out.png",
                                                    "out.png"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
