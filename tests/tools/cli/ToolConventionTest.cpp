// Every installed tool as a user meets it: --help and --version on standard output with status
// 0, a wrong option with status 2 and the usage on standard error, an input that is not there
// with status 1 and the reason, without the usage.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ProgramRun.h"
#include "TempDirectory.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

struct ToolCase {
    const char* name;
    const char* program;
    const char* missingInput;  // arguments naming files that are not there
    const char* reason;        // what the tool then says
};

class ToolConventionTest : public ::testing::TestWithParam<ToolCase> {
protected:
    // What the tool prints on standard output alone, or on standard error alone.
    static ProgramRun Stdout(const std::string& arguments) {
        return RunCommand("( " + std::string(GetParam().program) + " " + arguments +
                          " 2>/dev/null )");
    }
    static ProgramRun Stderr(const std::string& arguments) {
        return RunCommand("( " + std::string(GetParam().program) + " " + arguments +
                          " 2>&1 >/dev/null )");
    }
    static std::string Name() { return GetParam().name; }

    TempDirectory dir;
};

TEST_P(ToolConventionTest, HelpPrintsTheUsageOnStandardOutput) {
    const ProgramRun out = Stdout("--help");
    EXPECT_EQ(out.status, 0);
    EXPECT_THAT(out.output, StartsWith("usage: " + Name()));
    EXPECT_EQ(Stderr("--help").output, "");
}

TEST_P(ToolConventionTest, VersionPrintsTheProjectsVersion) {
    const ProgramRun out = Stdout("--version");
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.output, Name() + " (Orovia) " + OROVIA_VERSION + "\n");
    EXPECT_EQ(Stderr("--version").output, "");
}

TEST_P(ToolConventionTest, AWrongOptionExitsTwoWithTheUsageOnStandardError) {
    const ProgramRun err = Stderr("--no-such-option");
    EXPECT_EQ(err.status, 2);
    EXPECT_THAT(err.output, StartsWith(Name() + ": "));
    EXPECT_THAT(err.output, HasSubstr("--no-such-option"));
    EXPECT_THAT(err.output, HasSubstr("usage: " + Name()));
    EXPECT_EQ(Stdout("--no-such-option").output, "");
}

// Progress may come before it; the reason is the last line.
TEST_P(ToolConventionTest, AMissingInputExitsOneSayingWhy) {
    const ProgramRun err = Stderr(GetParam().missingInput);
    EXPECT_EQ(err.status, 1);
    const std::size_t lastLine = err.output.rfind('\n', err.output.size() - 2);
    EXPECT_THAT(err.output.substr(lastLine == std::string::npos ? 0 : lastLine + 1),
                StartsWith(Name() + ": "));
    EXPECT_THAT(err.output, HasSubstr(GetParam().reason));
    EXPECT_THAT(err.output, Not(HasSubstr("usage:")));
}

INSTANTIATE_TEST_SUITE_P(
    Installed, ToolConventionTest,
    ::testing::Values(ToolCase{"orovia-import", OROVIA_IMPORT_EXE, "--out out absent.tif",
                               "absent.tif: no such file"},
                      ToolCase{"orovia-export", OROVIA_EXPORT_EXE, "--data absent -o out.tif",
                               "absent: no such directory"},
                      ToolCase{"orovia-palette", OROVIA_PALETTE_EXE,
                               "export --format gdal absent.pal out.txt", "absent.pal"},
                      ToolCase{"orovia-render", OROVIA_RENDER_EXE,
                               "--lat 39 --lon 122 --data absent -o x.png",
                               "no data directory absent"}),
    [](const auto& testInfo) {
        std::string name = testInfo.param.name;
        return name.substr(name.find('-') + 1);
    });

}  // namespace
