// orovia-export as a user runs it: what it prints where, and its exit status.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExportSupport.h"
#include "ProgramRun.h"
#include "TempDirectory.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orovia::exporting::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Standard output alone, or standard error alone.
ProgramRun Stdout(const std::string& arguments) {
    // The parentheses tie the redirection to the tool, and the subshell passes on the tool's exit
    // status.
    return RunCommand("( " + std::string(OROVIA_EXPORT_EXE) + " " + arguments + " 2>/dev/null )");
}
ProgramRun Stderr(const std::string& arguments) {
    // The order counts: standard error is first pointed at the captured stream, then standard
    // output is thrown away. The other way round both would be lost.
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

// The tool runs twice, once for each stream, and the second run replaces the first one's out.tif.
// Paths are relative because the temporary directory is the current one while the test runs.
TEST(ExportCommandLineTest, WritesTheGeoTiffAndSaysWhatItTook) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    // The edges come in the order west, south, east, north. The area of 14 by 3 degrees would be
    // 840 x 180 samples, but whole sheets are written: 40125 and 40115 side by side give 1200 x
    // 300.
    const ProgramRun out = Stdout("--data . --bounds 124 36 110 39 -o out.tif");
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.output, "wrote out.tif (1200 x 300 samples) from 40125.dat\n");
    // A missing sheet is only a note on standard error as long as another sheet is there; the
    // status stays 0.
    EXPECT_EQ(Stderr("--data . --bounds 124 36 110 39 -o out.tif").output,
              "orovia-export: note: no 40115.dat in .; its area is written as no data\n");
    EXPECT_EQ(ReadGeoTiff("out.tif").width, 1200);
}

TEST(ExportCommandLineTest, WritesTheProfileOfAPathAsCsv) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    const ProgramRun out = Stdout("--data . --profile 39.5,124.5 39.5,124 -o p.csv");
    EXPECT_EQ(out.status, 0);
    // 30 columns, four reads each after the first; `GeodSolve -i` on 39.5 -124.5 39.5 -124 gives
    // 43006.654312135 m. The ground is 1,000 feet, 304.8 m, all along.
    EXPECT_THAT(out.output, StartsWith("wrote p.csv (121 points, 43006.7 m, ascent 0 ft, "));
    std::ifstream csv("p.csv");
    std::vector<std::string> rows;
    for (std::string row; std::getline(csv, row);)
        rows.push_back(row);
    ASSERT_EQ(rows.size(), 122u);
    EXPECT_EQ(rows[0], "distance_m,lat,lon,elevation_m,elevation_ft");
    EXPECT_EQ(rows[1], "0.000,39.500000,-124.500000,304.80,1000.0");
    EXPECT_EQ(rows[121], "43006.654,39.500000,-124.000000,304.80,1000.0");
}

TEST(ExportCommandLineTest, AProfileOffTheMapOrMistypedIsRefused) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    EXPECT_EQ(
        Stderr("--data . --profile 39.5,124.5 39.5,-124 -o p.csv")
            .output.rfind("orovia-export: --profile: 39.5,-124: longitudes are degrees west", 0),
        0u);
    const ProgramRun off = Stderr("--data . --profile 39.5,124.5 29.5,124 -o p.csv");
    EXPECT_EQ(off.status, 1);
    EXPECT_THAT(off.output, HasSubstr("29.5000 N 124.0000 W is not on the map"));
    const ProgramRun track = Stderr("--data . --profile-track none.gpx -o p.csv");
    EXPECT_EQ(track.status, 1);
    EXPECT_THAT(track.output, HasSubstr("none.gpx"));
    EXPECT_FALSE(std::filesystem::exists("p.csv"));
}

// "--name=value" is "--name value", and "--" ends the options.
TEST(ExportCommandLineTest, OptionsTakeAnAttachedValueAndEndAtTwoDashes) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    const ProgramRun out = Stdout("--data=. --bounds=124 36 110 39 -o out.tif --");
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.output, "wrote out.tif (1200 x 300 samples) from 40125.dat\n");
}

// `expected` is the start of the message after the "orovia-export: " prefix, and `name` becomes
// part of the test's name.
struct UsageCase {
    const char* name;
    const char* arguments;
    const char* expected;
};

class ExportUsageTest : public ::testing::TestWithParam<UsageCase> {};

// The directory holds no map file, which alone would end in status 1, so status 2 also shows that
// the arguments are judged before the data is looked for.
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
        UsageCase{"ArgumentAfterTheOptions", "--data . -o out.tif -- extra",
                  "unexpected argument extra"},
        UsageCase{"HexadecimalEdge", "--data . -o out.tif --bounds 125 40 115 0x2d",
                  "--bounds: 0x2d is not a number (decimal degrees, such as 124 or 44.5)"},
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
        UsageCase{"SolidWithoutBounds", "--data . -o out.tif --stl", "--stl needs --bounds"},
        UsageCase{"SizeWithoutSolid", "--data . -o out.tif --width-mm 100",
                  "--width-mm, --exaggeration and --base-mm need --stl"},
        UsageCase{"WidthTooSmall", "--data . -o out.tif --stl --bounds 122 46 121 47 --width-mm 5",
                  "--width-mm: 5 is not a number from 10 to 1000"},
        UsageCase{"NoBase", "--data . -o out.tif --stl --bounds 122 46 121 47 --base-mm 0",
                  "--base-mm: 0 is not a number from 0.5 to 100"},
        UsageCase{"ExaggerationNotANumber",
                  "--data . -o out.tif --stl --bounds 122 46 121 47 --exaggeration high",
                  "--exaggeration: high is not a number"},
        UsageCase{"ExaggerationWithoutValue",
                  "--data . -o out.tif --stl --bounds 122 46 121 47 --exaggeration",
                  "--exaggeration needs a value"},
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
    // A single run of 255 samples of 10, far short of the 180000 that a map file holds.
    WriteBytes("data/50125.dat", {250, 10, 255});
    const ProgramRun err = Stderr(GetParam().arguments);
    EXPECT_EQ(err.status, 1);
    // The whole output is compared, so neither the usage nor a note about missing sheets may come
    // with the error.
    EXPECT_EQ(err.output, std::string("orovia-export: ") + GetParam().expected + "\n");
}

// In NoMapFile the area from 31 to 39 N leaves out the broken 50125.dat, so the error is about
// absent files and not about its contents. The names are listed from north to south, and west
// before east within a row.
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
    // Only the start is compared, as the reason after the colon may differ between systems.
    EXPECT_THAT(err.output, StartsWith("orovia-export: cannot write absent/out.tif: "));
}

}  // namespace
}  // namespace orovia::exporting::testing
