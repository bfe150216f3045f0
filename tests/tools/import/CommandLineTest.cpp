// orovia-import as a user runs it: exit status and what it prints.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "ImportFixtures.h"

namespace orovia::import::testing {
namespace {

// Runs the built program, not the library: the arguments follow its path after one space, as a
// single string with no quoting added. Callers judge a run by the status and output it returns.
ProgramRun RunImporter(const std::string& arguments) {
    return RunCommand(std::string(OROVIA_IMPORT_EXE) + " " + arguments);
}

using CommandLineTest = ImportTest;

// Runs the same import three times into one directory. The order matters: the second and third
// runs need the file that the first one wrote.
TEST_F(CommandLineTest, WritesTheFilesItsInputsCoverAndSaysSo) {
    const std::string input = WriteAsciiGrid("g.asc", FlatGrid(39.5, 120.0, 3, 3, 1000));
    const ProgramRun run = RunImporter("--out " + OutDir() + " " + input);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("wrote " + OutDir() + "/40125.dat"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("100%"));
    // The 3 x 3 grid starts at 39 30' N, 120 W, so it covers rows 30..32 and columns 300..302 of
    // the file; this is its centre. 1,000 m is 3,281 ft, code 33.
    EXPECT_EQ(ReadMapFile({40, 125})[At(31, 301)], 33);

    const ProgramRun again = RunImporter("--out " + OutDir() + " " + input);
    EXPECT_EQ(again.status, 1);
    EXPECT_THAT(again.output, ::testing::HasSubstr("--force"));
    EXPECT_EQ(RunImporter("--force --out " + OutDir() + " " + input).status, 0);
}

// Status 2 stands for a command line that is refused, 1 for a well-formed one whose import fails.
// x.tif is never created, so a 2 also shows that the options were refused before the absent file
// mattered.
TEST_F(CommandLineTest, ReportsUsageAndInputErrorsByStatus) {
    const ProgramRun noInput = RunImporter("--out " + OutDir());
    EXPECT_EQ(noInput.status, 2);
    EXPECT_THAT(noInput.output, ::testing::HasSubstr("usage: orovia-import"));
    EXPECT_EQ(RunImporter("--bogus --out " + OutDir() + " x.tif").status, 2);
    EXPECT_EQ(RunImporter(std::string("--out")).status, 2);
    const ProgramRun both = RunImporter("--out " + OutDir() + " --over " + OutDir() + " x.tif");
    EXPECT_EQ(both.status, 2);
    EXPECT_THAT(both.output, ::testing::HasSubstr("--out and --over exclude each other"));
    const ProgramRun badUnit = RunImporter("--out " + OutDir() + " --units yards x.tif");
    EXPECT_EQ(badUnit.status, 2);
    EXPECT_THAT(badUnit.output, ::testing::HasSubstr("--units is metres, feet or us-feet"));
    // The option and value are valid here; only their place after the last input is wrong.
    const ProgramRun lateUnit = RunImporter("--out " + OutDir() + " x.tif --units feet");
    EXPECT_EQ(lateUnit.status, 2);
    EXPECT_THAT(lateUnit.output, ::testing::HasSubstr("go before the INPUT they describe"));

    const ProgramRun missing = RunImporter("--out " + OutDir() + " " + PathOf("absent.hgt"));
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.output, ::testing::HasSubstr("absent.hgt: no such file"));
    EXPECT_EQ(RunImporter("--help").status, 0);
}

}  // namespace
}  // namespace orovia::import::testing
