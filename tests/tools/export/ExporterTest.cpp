// The export of small map files made by the test: what the GeoTIFF holds, which map files go into
// it, and what a failure leaves behind.

#include "Exporter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

#include "ExportHeights.h"
#include "ExportSupport.h"
#include "SheetMosaic.h"
#include "TempDirectory.h"
#include "fileio/AtomicFile.h"

namespace orovia::exporting::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Degrees for the edges of a pixel half a sample beyond the lattice point it is centred on.
constexpr double West125 = -125.00833333333333, North40 = 40.00833333333333;
// One sixtieth of a degree. The edges above lie half of that, 1/120 or 0.008333 degree, west of
// 125 W and north of 40 N.
constexpr double SampleDegrees = 0.016666666666666666;

// 40125.dat: ground at 1,000 feet, a sea block in the south-west corner, a lake, a grey sample,
// and a border down column 200 between ground at 2,000 feet to its west and 3,000 to its east.
std::vector<ElevationCode> Sheet40125() {
    std::vector<ElevationCode> samples = SheetOf(10);
    // Rows run south and columns east, so the last 50 rows and first 50 columns are the south-west
    // corner.
    for (int row = 250; row < GridRows; ++row)
        for (int column = 0; column < 50; ++column)
            samples[At(row, column)] = SeaCode;
    samples[At(10, 10)] = LakeCode;
    samples[At(20, 20)] = GreyCode;
    // The border runs the full height and keeps clear of the sea block, so every marker has land
    // of different heights on its two sides.
    for (int row = 0; row < GridRows; ++row) {
        samples[At(row, 199)] = 20;
        samples[At(row, 200)] = MarkerCode;
        samples[At(row, 201)] = 30;
    }
    return samples;
}

// An absent file reads as an empty string, so a comparison with "old" also shows that the file is
// still there.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Counts direct entries only; a directory is one, whatever it holds.
int EntriesIn(const fs::path& dir) {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir))
        ++count;
    return count;
}

TEST(ExporterTest, WritesASheetCentredOnTheLatticeInMetres) {
    TempDirectory dir;
    WriteMapFile("40125.dat", Sheet40125());
    const auto exported = RunExport({".", import::GeoBounds{39, 37, 124, 120}, "out.tif"});
    ASSERT_TRUE(exported.Ok()) << exported.Error();
    EXPECT_THAT(exported.Value().exported, ElementsAre("40125.dat"));

    const GeoTiff tiff = ReadGeoTiff("out.tif");
    ASSERT_EQ(tiff.width, 600);
    ASSERT_EQ(tiff.height, 300);
    EXPECT_EQ(tiff.bands, 1);
    EXPECT_EQ(tiff.authority, "EPSG:4326");
    EXPECT_NEAR(tiff.transform[0], West125, 1e-12);
    EXPECT_NEAR(tiff.transform[1], SampleDegrees, 1e-15);
    EXPECT_NEAR(tiff.transform[3], North40, 1e-12);
    EXPECT_NEAR(tiff.transform[5], -SampleDegrees, 1e-15);
    EXPECT_EQ(tiff.transform[2], 0);
    EXPECT_EQ(tiff.transform[4], 0);
    ASSERT_TRUE(tiff.hasNoData);
    EXPECT_EQ(tiff.noData, -32768);

    EXPECT_FLOAT_EQ(tiff.At(0, 0), 304.8f);
    EXPECT_FLOAT_EQ(tiff.At(299, 599), 304.8f);
    EXPECT_EQ(tiff.At(299, 0), -32768);
    EXPECT_FLOAT_EQ(tiff.At(10, 10), 1280.16f);
    EXPECT_FLOAT_EQ(tiff.At(20, 20), 30.48f);
    EXPECT_FLOAT_EQ(tiff.At(0, 200), 609.6f);
    EXPECT_FLOAT_EQ(tiff.At(299, 200), 609.6f);
}

TEST(ExporterTest, AMissingSheetIsNoDataBesideThePresentOne) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    const auto exported = RunExport({".", import::GeoBounds{38, 36, 121, 112}, "out.tif"});
    ASSERT_TRUE(exported.Ok()) << exported.Error();
    EXPECT_THAT(exported.Value().exported, ElementsAre("40125.dat"));
    EXPECT_THAT(exported.Value().missing, ElementsAre("40115.dat"));

    const GeoTiff tiff = ReadGeoTiff("out.tif");
    ASSERT_EQ(tiff.width, 1200);
    ASSERT_EQ(tiff.height, 300);
    EXPECT_NEAR(tiff.transform[0], West125, 1e-12);
    EXPECT_FLOAT_EQ(tiff.At(150, 599), 304.8f);
    EXPECT_EQ(tiff.At(150, 600), -32768);
    EXPECT_EQ(tiff.At(299, 1199), -32768);
}

// `files` is in the expected order, since the test compares whole lists and not sets.
struct CoverCase {
    const char* name;
    import::GeoBounds bounds;  // north, south, west, east
    std::vector<std::string> files;
};

class SheetsCoveringTest : public ::testing::TestWithParam<CoverCase> {};

TEST_P(SheetsCoveringTest, TakesTheSheetsTheAreaOverlaps) {
    std::vector<std::string> names;
    for (const LatticeFile& file : SheetsCovering(GetParam().bounds))
        names.push_back(file.FileName());
    EXPECT_EQ(names, GetParam().files);
}

// A shared edge is no overlap: 45 to 40 N and 125 to 115 W is exactly one sheet, and an area that
// ends at 125 W takes none. Half a degree to each side of 40 N, 115 W reaches all four sheets that
// meet there. An area off the map gives an empty list, not an error.
INSTANTIATE_TEST_SUITE_P(
    Bounds, SheetsCoveringTest,
    ::testing::Values(
        CoverCase{"Everything",
                  {50, 30, 125, 105},
                  {"50125.dat", "50115.dat", "45125.dat", "45115.dat", "40125.dat", "40115.dat",
                   "35125.dat", "35115.dat"}},
        CoverCase{"AcrossFortyFiveNorth", {47, 44, 124, 121}, {"50125.dat", "45125.dat"}},
        CoverCase{"OneSheetExactlyItsEdgesTouchingOthers", {45, 40, 125, 115}, {"45125.dat"}},
        CoverCase{"AroundACorner",
                  {40.5, 39.5, 115.5, 114.5},
                  {"45125.dat", "45115.dat", "40125.dat", "40115.dat"}},
        CoverCase{"BeyondTheWestEdge", {45, 40, 130, 125}, {}},
        CoverCase{"SouthOfTheMap", {29, 20, 125, 105}, {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FailureCase {
    const char* name;
    const char* directory;
    const char* expected;
};

class ExportFailureTest : public ::testing::TestWithParam<FailureCase> {};

// Each failure names the file and why, and leaves the earlier output as it was.
TEST_P(ExportFailureTest, NamesTheFileAndKeepsTheEarlierOutput) {
    TempDirectory dir;
    fs::create_directories("empty");
    fs::create_directories("broken");
    WriteMapFile("broken/50125.dat", SheetOf(10));
    WriteBytes("broken/45125.dat", {250, 10, 255});
    fs::create_directories("odd/40115.dat");
    WriteBytes("out.tif", {'o', 'l', 'd'});

    const auto exported = RunExport({GetParam().directory, std::nullopt, "out.tif"});
    ASSERT_FALSE(exported.Ok());
    EXPECT_THAT(exported.Error(), HasSubstr(GetParam().expected));
    EXPECT_EQ(Contents("out.tif"), "old");
    EXPECT_EQ(EntriesIn("."), 4) << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ExportFailureTest,
    ::testing::Values(
        FailureCase{"MissingDirectory", "nowhere", "nowhere: no such directory"},
        FailureCase{"NoMapFiles", "empty", "empty: holds none of the map files 50125.dat, "},
        FailureCase{"CutShort", "broken",
                    "broken/45125.dat: is not a whole map file: it ends after 255 of 180000"},
        FailureCase{"NotARegularFile", "odd", "odd/40115.dat: is not a regular file"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(ExporterTest, AFailedWriteLeavesTheEarlierOutputAndNoTemporaryFile) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    WriteBytes("out.tif", {'o', 'l', 'd'});
    fileio::test::FailNextReplacement(fileio::test::ReplaceStep::Write, ENOSPC);
    const auto exported = RunExport({".", std::nullopt, "out.tif"});
    ASSERT_FALSE(exported.Ok());
    EXPECT_THAT(exported.Error(), HasSubstr("cannot write out.tif: "));
    EXPECT_EQ(Contents("out.tif"), "old");
    EXPECT_EQ(EntriesIn("."), 2);
}

TEST(ExporterTest, AnOutputThatCannotBeWrittenIsNamed) {
    TempDirectory dir;
    WriteMapFile("40125.dat", SheetOf(10));
    fs::create_directories("taken.tif");
    for (const std::string output : {"absent/out.tif", "taken.tif"}) {
        const auto exported = RunExport({".", std::nullopt, output});
        ASSERT_FALSE(exported.Ok()) << output;
        EXPECT_THAT(exported.Error(), HasSubstr("cannot write " + output + ": "));
    }
    EXPECT_TRUE(fs::is_directory("taken.tif"));
    EXPECT_EQ(EntriesIn("taken.tif"), 0);
}

}  // namespace
}  // namespace orovia::exporting::testing
