// orovia-export as a user runs it: what it prints where, and its exit status.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExportSupport.h"
#include "ProgramRun.h"
#include "TempDirectory.h"

namespace orovia::exporting::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Standard output alone, or standard error alone.
ProgramRun Stdout(const std::string& arguments) {
    return RunCommand("( " + std::string(OROVIA_EXPORT_EXE) + " " + arguments + " 2>/dev/null )");
}
ProgramRun Stderr(const std::string& arguments) {
    return RunCommand("( " + std::string(OROVIA_EXPORT_EXE) + " " + arguments +
                      " 2>&1 >/dev/null )");
}

TEST(ExportCommandLineTest, HelpAndVersionGoToStandardOutput) {
    const ProgramRun help = Stdout("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, StartsWith("usage: orovia-export [--data DIR]"));
    EXPECT_EQ(Stderr("--help").output, "");

    const ProgramRun version = Stdout("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string("orovia-export (Orovia) ") + OROVIA_VERSION + "\n");
}

TEST(ExportCommandLineTest, WritesTheGeoTiffAndSaysWhatItTook) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    const ProgramRun out = Stdout("--data . --bounds 124 36 110 39 -o out.tif");
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.output, "wrote out.tif (1200 x 300 samples) from 40125.dat\n");
    EXPECT_EQ(Stderr("--data . --bounds 124 36 110 39 -o out.tif").output,
              "orovia-export: note: no 40115.dat in .; its area is written as no data\n");
    EXPECT_EQ(ReadGeoTiff("out.tif").width, 1200);
}

struct UsageCase {
    const char* name;
    const char* arguments;
    const char* expected;
};

class ExportUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(ExportUsageTest, ExitsTwoWithTheUsageOnStandardError) {
    TempDirectory dir;
    const ProgramRun err = Stderr(GetParam().arguments);
    EXPECT_EQ(err.status, 2);
    EXPECT_THAT(err.output, StartsWith(std::string("orovia-export: ") + GetParam().expected));
    EXPECT_THAT(err.output, HasSubstr("usage: orovia-export"));
    EXPECT_EQ(Stdout(GetParam().arguments).output, "");
    EXPECT_FALSE(std::filesystem::exists("out.tif"));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ExportUsageTest,
    ::testing::Values(
        UsageCase{"Nothing", "", "-o FILE is required"},
        UsageCase{"NoOutput", "--data .", "-o FILE is required"},
        UsageCase{"DataWithoutValue", "-o out.tif --data", "--data needs a value"},
        UsageCase{"UnknownOption", "--data . -o out.tif --force", "unknown option --force"},
        UsageCase{"StrayArgument", "--data . -o out.tif extra", "unexpected argument extra"},
        UsageCase{"ThreeEdges", "--data . -o out.tif --bounds 125 40 115",
                  "--bounds needs four values"},
        UsageCase{"EdgeNotANumber", "--data . -o out.tif --bounds 125 40 115 north",
                  "--bounds: north is not a number"},
        UsageCase{"SignedLongitudes", "--data . -o out.tif --bounds -125 40 -115 45",
                  "--bounds: longitudes are degrees west, without a sign"},
        UsageCase{"WestEastSwapped", "--data . -o out.tif --bounds 115 40 125 45",
                  "--bounds: the west edge W must be more degrees west"},
        UsageCase{"SouthNorthSwapped", "--data . -o out.tif --bounds 125 45 115 40",
                  "--bounds: the north edge N must lie north"},
        UsageCase{"OffTheMap", "--data . -o out.tif --bounds 140 40 130 45",
                  "--bounds: the area lies outside the map files'"},
        UsageCase{"ContoursWithoutValue", "--data . -o out.tif --contours",
                  "--contours needs a value"},
        UsageCase{"ContoursNotWhole", "--data . --contours 12.5 -o out.gpkg",
                  "--contours: 12.5 is not a whole number of feet"},
        UsageCase{"ContoursWithComma", "--data . --contours 1,000 -o out.gpkg",
                  "--contours: 1,000 is not a whole number of feet"},
        UsageCase{"ContoursAsGeoTiff", "--data . --contours 500 -o out.tif",
                  "--contours writes a .gpkg or .geojson file, not out.tif"},
        UsageCase{"ShadeAndContours", "--data . --hillshade --contours 500 -o out.gpkg",
                  "--hillshade and --contours exclude each other"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct InputCase {
    const char* name;
    const char* arguments;
    const char* expected;
};

class ExportInputErrorTest : public ::testing::TestWithParam<InputCase> {};

TEST_P(ExportInputErrorTest, ExitsOneNamingTheFile) {
    TempDirectory dir;
    std::filesystem::create_directories("data");
    WriteBytes("data/50125.dat", {250, 10, 255});
    const ProgramRun err = Stderr(GetParam().arguments);
    EXPECT_EQ(err.status, 1);
    EXPECT_EQ(err.output, std::string("orovia-export: ") + GetParam().expected + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExportInputErrorTest,
    ::testing::Values(
        InputCase{"MissingDirectory", "--data absent -o out.tif", "absent: no such directory"},
        InputCase{"MalformedMapFile", "--data data -o out.tif",
                  "data/50125.dat: is not a whole map file: it ends after 255 of 180000 samples"},
        InputCase{"NoMapFile", "--data data --bounds 124 31 106 39 -o out.tif",
                  "data: holds none of the map files 40125.dat, 40115.dat, 35125.dat, "
                  "35115.dat"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ExportCommandLineTest, AnUnwritableOutputExitsOne) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    const ProgramRun err = Stderr("--data . -o absent/out.tif");
    EXPECT_EQ(err.status, 1);
    EXPECT_THAT(err.output, StartsWith("orovia-export: cannot write absent/out.tif: "));
}

}  // namespace
}  // namespace orovia::exporting::testing
