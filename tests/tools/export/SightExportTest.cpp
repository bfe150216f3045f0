// orovia-export --viewshed: what can be seen from a point, on the grid of the height export, as
// the program itself writes it and beside gdal_viewshed on the bundled map file.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

#include "ExportSupport.h"
#include "Exporter.h"
#include "ProgramRun.h"
#include "SightExport.h"
#include "TempDirectory.h"

namespace orovia::exporting::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

ExportRequest SightRequest(double latitude, double longitudeWest) {
    ExportRequest request;
    request.dataDirectory = ".";
    request.output = "sight.tif";
    request.viewshed = SightExport{latitude, longitudeWest};
    return request;
}

// A map file of flat ground at 1,000 feet with a 3,000-foot wall along row 100, columns 250 to
// 350. The observer stands at row 150, column 300 (37.5 N, 120 W), the eye 2 m up: the earth's
// curve (0.85714 d^2 / 12,756 km) leaves the ground seen to about 5.5 km, three rows (one row is
// 1.85 km here), and the wall 92 km north stands high above that horizon.
class SightExportTest : public ::testing::Test {
protected:
    SightExportTest() {
        std::vector<ElevationCode> samples = SheetOf(10);
        for (int column = 250; column <= 350; ++column)
            samples[At(100, column)] = 30;
        WriteMapFile("40125.dat", samples);
    }

    TempDirectory dir;
};

TEST_F(SightExportTest, WritesWhatIsSeenOnTheGridOfTheHeights) {
    ExportRequest heights;
    heights.dataDirectory = ".";
    heights.output = "heights.tif";
    heights.bounds = import::GeoBounds{39, 36, 124, 116};
    ASSERT_TRUE(RunExport(heights).Ok());
    const auto report = RunExport(SightRequest(37.5, 120));
    ASSERT_TRUE(report.Ok()) << report.Error();
    EXPECT_EQ(report.Value().exported, std::vector<std::string>{"40125.dat"});

    const GeoTiff height = ReadGeoTiff("heights.tif");
    const GeoTiff sight = ReadGeoTiff("sight.tif");
    EXPECT_EQ(sight.width, height.width);
    EXPECT_EQ(sight.height, height.height);
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(sight.transform[k], height.transform[k]) << "transform term " << k;
    EXPECT_EQ(sight.authority, "EPSG:4326");
    EXPECT_TRUE(sight.hasNoData);
    EXPECT_EQ(sight.noData, 128);

    EXPECT_EQ(sight.At(150, 300), 255) << "the observer's own ground";
    EXPECT_EQ(sight.At(148, 300), 255) << "3.7 km away";
    EXPECT_EQ(sight.At(140, 300), 0) << "18.5 km away, below the horizon";
    EXPECT_EQ(sight.At(100, 300), 255) << "the wall";
    EXPECT_EQ(sight.At(99, 300), 0) << "behind the wall";
}

TEST_F(SightExportTest, TheGreatestDistanceLeavesNoDataBeyondIt) {
    ExportRequest request = SightRequest(37.5, 120);
    request.viewshed->maxKilometres = 10;  // 5 rows are 9.2 km, 6 are 11.1 km
    request.viewshed->targetMetres = 100;
    ASSERT_TRUE(RunExport(request).Ok());
    const GeoTiff sight = ReadGeoTiff("sight.tif");
    EXPECT_EQ(sight.At(145, 300), 255) << "a 100 m target 9.2 km away";
    EXPECT_EQ(sight.At(144, 300), 128);
    EXPECT_EQ(sight.At(100, 300), 128) << "the wall lies beyond the limit";
}

TEST_F(SightExportTest, TheCommandLineTakesTheObserverAndItsHeights) {
    const ProgramRun run = RunCommand(std::string(OROVIA_EXPORT_EXE) +
                                      " --data . --viewshed 37.5,120 --observer-height 1000"
                                      " --target-height 0 --max-distance 50 -o sight.tif");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output, "wrote sight.tif (600 x 300 samples) from 40125.dat\n");
    // An eye 1,000 m up sees flat ground to 122 km: all of it within 50 km, nothing beyond.
    const GeoTiff sight = ReadGeoTiff("sight.tif");
    EXPECT_EQ(sight.At(123, 300), 255) << "49.9 km north";
    EXPECT_EQ(sight.At(122, 300), 128) << "51.8 km north";
    EXPECT_EQ(sight.At(150, 333), 255) << "48.6 km east";
    EXPECT_EQ(sight.At(150, 334), 128) << "50.1 km east";
}

TEST_F(SightExportTest, TheOptionsTakeTheirValuesAfterAnEqualsSign) {
    const ProgramRun run = RunCommand(std::string(OROVIA_EXPORT_EXE) +
                                      " --data=. --viewshed=37.5,120 --observer-height=1000"
                                      " --max-distance=50 -o sight.tif");
    ASSERT_EQ(run.status, 0) << run.output;
    // As with the values apart: seen within 50 km, no data beyond.
    const GeoTiff sight = ReadGeoTiff("sight.tif");
    EXPECT_EQ(sight.At(123, 300), 255) << "49.9 km north";
    EXPECT_EQ(sight.At(122, 300), 128) << "51.8 km north";
}

TEST(SightExportFailures, AMissingMapFileIsNamedAndNothingIsWritten) {
    TempDirectory dir;
    WriteMapFile("40115.dat", SheetOf(10));  // another file: none holds the point
    const ProgramRun run =
        RunCommand(std::string(OROVIA_EXPORT_EXE) + " --data . --viewshed 37.5,120 -o sight.tif");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.output, HasSubstr("40125.dat")) << run.output;
    EXPECT_FALSE(std::filesystem::exists("sight.tif"));
}

struct UsageCase {
    const char* name;
    const char* arguments;
    const char* expected;
};

class SightUsageTest : public ::testing::TestWithParam<UsageCase> {};

TEST_P(SightUsageTest, ExitsTwoSayingWhatIsWrong) {
    TempDirectory dir;
    const ProgramRun err = RunCommand("( " + std::string(OROVIA_EXPORT_EXE) + " " +
                                      GetParam().arguments + " 2>&1 >/dev/null )");
    EXPECT_EQ(err.status, 2);
    EXPECT_THAT(err.output, StartsWith(std::string("orovia-export: ") + GetParam().expected));
    EXPECT_THAT(err.output, HasSubstr("usage: orovia-export"));
}

INSTANTIATE_TEST_SUITE_P(
    SightExport, SightUsageTest,
    ::testing::Values(
        UsageCase{"NoLongitude", "--viewshed 36.5 -o v.tif", "--viewshed: 36.5 is not LAT,LON"},
        UsageCase{"DecimalComma", "--viewshed 36,5,118 -o v.tif",
                  "--viewshed: 36,5,118 is not LAT,LON"},
        UsageCase{"SignedLongitude", "--viewshed 36.5,-118.3 -o v.tif",
                  "--viewshed: longitudes are degrees west, without a sign"},
        UsageCase{"OffTheMap", "--viewshed 20,118 -o v.tif",
                  "--viewshed: the point lies outside the map files'"},
        UsageCase{"NoValue", "-o v.tif --viewshed", "--viewshed needs a value"},
        UsageCase{"HeightNotANumber", "--viewshed 36.5,118.3 --observer-height tall -o v.tif",
                  "--observer-height: tall is not a number"},
        UsageCase{"NegativeTarget", "--viewshed 36.5,118.3 --target-height -1 -o v.tif",
                  "--target-height: -1 must not be negative"},
        UsageCase{"NoDistance", "--viewshed 36.5,118.3 --max-distance 0 -o v.tif",
                  "--max-distance: 0 must be more than 0"},
        UsageCase{"HeightWithoutViewshed", "--observer-height 2 -o v.tif",
                  "--observer-height, --target-height and --max-distance need --viewshed"},
        UsageCase{"WithBounds", "--viewshed 36.5,118.3 --bounds 124 36 110 39 -o v.tif",
                  "--viewshed covers the map file holding its point"},
        // The conventions of the other options hold for these too: plain decimals only,
        // --name=value, nothing after "--", and no GeoTIFF on standard output.
        UsageCase{"ExponentHeight", "--viewshed 36.5,118.3 --observer-height 1e3 -o v.tif",
                  "--observer-height: 1e3 is not a number"},
        UsageCase{"AttachedPosition", "--viewshed=36.5 -o v.tif",
                  "--viewshed: 36.5 is not LAT,LON"},
        UsageCase{"AttachedDistance", "--viewshed 36.5,118.3 --max-distance=0 -o v.tif",
                  "--max-distance: 0 must be more than 0"},
        UsageCase{"AfterEndOfOptions", "-o v.tif -- --viewshed 36.5,118.3",
                  "unexpected argument --viewshed"},
        UsageCase{"WithHillshade", "--viewshed 36.5,118.3 --hillshade -o v.tif",
                  "--viewshed excludes --stl, --hillshade and --contours"},
        UsageCase{"WithSolid", "--stl --viewshed 36.5,118.3 -o v.stl",
                  "--viewshed excludes --stl, --hillshade and --contours"},
        UsageCase{"ToStandardOutput", "--viewshed 36.5,118.3 -o -",
                  "-o -: a GeoTIFF cannot be written to standard output"}),
    [](const auto& row) { return std::string(row.param.name); });

// Mount Whitney's sample of the bundled map file 40125.dat (row 205, column 402: 36.5833 N,
// 118.3 W), seen by gdal_viewshed on the exported heights and by orovia-export. gdal_viewshed
// measures distances on the grid's own georeferencing, so the heights are given one in metres:
// an equidistant projection true at the observer's latitude, whose pixels are the arc-minutes
// there (1,491.58 m east-west, 1,849.50 m north-south on WGS84).
//
// They agree on nearly 98 % of the land. gdal_viewshed carries the sight line from sample to
// sample by mixing the horizons of the two samples nearer the observer (Wang's reference
// planes), so a ridge's shadow spreads sideways from ring to ring and hides ground that a line
// of sight over the bilinear surface reaches: it sees about two fifths of what orovia-export sees,
// and little that orovia-export does not (lines passing a sample at up to half a sample decide
// it here, the interpolated horizons there).
TEST(SightBesideGdalViewshed, AgreesOnMountWhitneyAndSeesWhatItSees) {
    TempDirectory dir;
    const std::string data = BundledData().string();
    const std::string exporter = OROVIA_EXPORT_EXE;
    ASSERT_EQ(RunCommand(exporter + " --data " + data + " --bounds 124.9 35.1 115.1 39.9 -o h.tif")
                  .status,
              0);
    ASSERT_EQ(RunCommand("gdal_translate -q -a_srs '+proj=eqc +lat_ts=36.5833333 +lon_0=-118.3"
                         " +datum=WGS84 +units=m' -a_ullr 0 0 894950.03 -554849.25 h.tif hm.tif")
                  .status,
              0);
    const ProgramRun gdal =
        RunCommand("gdal_viewshed -q -cc 0.85714 -oz 2 -ox 600362.3 -oy -380071.7 hm.tif gdal.tif");
    ASSERT_EQ(gdal.status, 0) << gdal.output;
    const ProgramRun ours =
        RunCommand(exporter + " --data " + data + " --viewshed 36.58333333333333,118.3 -o o.tif");
    ASSERT_EQ(ours.status, 0) << ours.output;

    const GeoTiff heights = ReadGeoTiff("h.tif");
    const GeoTiff theirs = ReadGeoTiff("gdal.tif");
    const GeoTiff mine = ReadGeoTiff("o.tif");
    ASSERT_EQ(theirs.values.size(), mine.values.size());
    int land = 0, agree = 0, onlyTheirs = 0, seenTheirs = 0, seenMine = 0;
    for (std::size_t i = 0; i < mine.values.size(); ++i) {
        if (heights.values[i] == heights.noData) continue;  // the sea
        ++land;
        const bool theySee = theirs.values[i] == 255;
        const bool iSee = mine.values[i] == 255;
        agree += theySee == iSee;
        onlyTheirs += theySee && !iSee;
        seenTheirs += theySee;
        seenMine += iSee;
    }
    std::printf(
        "land %d, agree %d, seen by gdal_viewshed %d, by orovia-export %d, by gdal only %d\n", land,
        agree, seenTheirs, seenMine, onlyTheirs);
    EXPECT_GT(agree, land * 0.975);
    EXPECT_LT(onlyTheirs, seenTheirs * 0.1);
    EXPECT_GT(seenMine, seenTheirs);
}

}  // namespace
}  // namespace orovia::exporting::testing
