// The importer end to end on tiny rasters and layers made by each test.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gdal.h>
#include <ogr_spatialref.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

#include "ImportFixtures.h"
#include "fileio/FileSet.h"
#include "import/GdalSetup.h"
#include "import/Importer.h"

namespace orovia::import::testing {
namespace {

namespace fs = std::filesystem;

// One arc-minute grid across the 40 N edge between 45125.dat and 40125.dat: rows 270..299 of the
// first and 0..30 of the second, columns 300..360.
GridSpec GridAcross40North(double metres) {
    return FlatGrid(40.5, 120.0, 61, 61, metres);
}

TEST_F(ImportTest, AsciiGridPeakLandsOnItsSampleWithItsHeight) {
    GridSpec grid = GridAcross40North(1500);  // 4,921 ft -> 49
    grid.At(50, 40) = 4421;                   // 14,505 ft at 39 40' N, 119 20' W
    grid.At(10, 5) = 3000;                    // 9,843 ft at 40 20' N, 119 55' W
    const std::string input = WriteAsciiGrid("peak.asc", grid);

    int rowsSeen = 0, lastTotal = 0;
    ImportProgress progress;
    progress.rows = [&](int done, int total) { rowsSeen = done, lastTotal = total; };
    auto report = RunImport(OptionsFor(OutDir(), {{input}}), progress);
    ASSERT_TRUE(report.Ok()) << report.Error();
    EXPECT_EQ(report.Value().written.size(), 2u);
    // Both files are built as one grid, two files tall.
    EXPECT_EQ(rowsSeen, 2 * GridRows);
    EXPECT_EQ(lastTotal, 2 * GridRows);

    const auto south = ReadMapFile(File40125);
    const auto north = ReadMapFile(File45125);
    ASSERT_EQ(south.size(), size_t{GridSamples});
    ASSERT_EQ(north.size(), size_t{GridSamples});
    EXPECT_EQ(south[At(20, 340)], 145);
    EXPECT_EQ(south[At(20, 339)], 49);
    EXPECT_EQ(south[At(21, 340)], 49);
    EXPECT_EQ(north[At(280, 305)], 98);
    EXPECT_EQ(north[At(270, 300)], 49);  // first grid sample
    EXPECT_EQ(south[At(30, 360)], 49);   // last grid sample
    // Samples no input reaches are stored as sea and counted.
    EXPECT_EQ(south[At(31, 360)], SeaCode);
    EXPECT_EQ(south[At(30, 361)], SeaCode);
    EXPECT_EQ(report.Value().written[0].unfilled + report.Value().written[1].unfilled,
              2 * GridSamples - 61 * 61);
}

TEST_F(ImportTest, CoarseGeoTiffIsInterpolatedByCubicConvolutionBetweenPixelCentres) {
    // Two arc-minute pixels: every other lattice sample is a pixel centre.
    GridSpec grid = FlatGrid(39.5, 120.0, 20, 20, 1000);
    grid.cellDegrees = 1.0 / 30;
    grid.At(10, 10) = 1000 + 30.48 * 20;  // 20 hundred feet above its neighbours
    for (int r = 0; r < 20; ++r)
        grid.At(r, 16) = grid.At(r, 17) = grid.At(r, 18) = grid.At(r, 19) = 2000;  // a cliff
    grid.At(0, 0) = grid.noData;
    const std::string input = WriteGeoTiff("coarse.tif", grid);
    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{input}})).Ok());

    const auto samples = ReadMapFile(File40125);
    ASSERT_EQ(samples.size(), size_t{GridSamples});
    const int peakRow = 30 + 20, peakColumn = 300 + 20;
    EXPECT_EQ(samples[At(peakRow, peakColumn)], 33 + 20);
    // Halfway to a neighbour the kernel weighs the peak 9/16 (a straight line: 1/2), and a
    // quarter of the way diagonally 81/256 (1/4).
    EXPECT_EQ(samples[At(peakRow, peakColumn + 1)], 33 + 11);
    EXPECT_EQ(samples[At(peakRow + 1, peakColumn + 1)], 33 + 6);
    EXPECT_EQ(samples[At(peakRow, peakColumn + 2)], 33);
    // Halfway between two plain pixels before the cliff the kernel would dip to 31: the range
    // of the sixteen pixels holds it at 33.
    EXPECT_EQ(samples[At(peakRow, 300 + 29)], 33);
    EXPECT_EQ(samples[At(peakRow, 300 + 32)], 66);
    EXPECT_EQ(samples[At(30, 300)], SeaCode);  // its pixel holds nodata
    EXPECT_EQ(samples[At(30, 302)], 33);
}

TEST_F(ImportTest, ProjectedGeoTiffIsSampledThroughItsCoordinateSystem) {
    // UTM zone 11 north, 2 km pixels, one high pixel centred on 39 30' N, 118 W.
    EnsureGdalReady();
    OGRSpatialReference utm, wgs84;
    utm.importFromEPSG(32611);
    wgs84.importFromEPSG(4326);
    wgs84.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> toUtm(
        OGRCreateCoordinateTransformation(&wgs84, &utm));
    double x = -118, y = 39.5;
    ASSERT_TRUE(toUtm->Transform(1, &x, &y));

    const std::string path = PathOf("utm.tif");
    GDALDatasetH ds =
        GDALCreate(GDALGetDriverByName("GTiff"), path.c_str(), 101, 101, 1, GDT_Int16, nullptr);
    double gt[6] = {x - 50.5 * 2000, 2000, 0, y + 50.5 * 2000, 0, -2000};
    GDALSetGeoTransform(ds, gt);
    GDALSetSpatialRef(ds, OGRSpatialReference::ToHandle(&utm));
    std::vector<std::int16_t> values(101 * 101, 1000);
    values[50 * 101 + 50] = 3000;
    ASSERT_EQ(GDALRasterIO(GDALGetRasterBand(ds, 1), GF_Write, 0, 0, 101, 101, values.data(), 101,
                           101, GDT_Int16, 0, 0),
              CE_None);
    GDALClose(ds);

    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{path}})).Ok());
    const auto samples = ReadMapFile(File40125);
    EXPECT_EQ(samples[At(30, 420)], 98);  // 3,000 m
    EXPECT_GT(samples[At(30, 421)], 33);  // 1.4 km east: part of the way down
    EXPECT_EQ(samples[At(30, 424)], 33);  // 5.7 km east: the plain
    EXPECT_EQ(samples[At(27, 420)], 33);
}

TEST_F(ImportTest, LongitudesFrom0To360AreUnderstood) {
    // A global grid such as ETOPO5 runs eastward from 0 to 360: 120 W is 240 E.
    const std::string input = WriteGeoTiff("east.tif", FlatGrid(39.5, -240.0, 3, 3, 1000));
    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{input}})).Ok());
    EXPECT_EQ(ReadMapFile(File40125)[At(31, 301)], 33);
}

struct CodingCase {
    const char* name;
    double metres;
    bool zeroIsSea;
    std::uint8_t expected;
};

void PrintTo(const CodingCase& c, std::ostream* os) {
    *os << c.name;
}

class ImportCodingTest : public ImportTest, public ::testing::WithParamInterface<CodingCase> {};

TEST_P(ImportCodingTest, HeightBecomesCode) {
    const CodingCase c = GetParam();
    const std::string input = WriteAsciiGrid("one.asc", FlatGrid(39.5, 120.0, 3, 3, c.metres));
    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{input, c.zeroIsSea}})).Ok());
    EXPECT_EQ(ReadMapFile(File40125)[At(31, 301)], c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    SeaLowlandsAndPeaks, ImportCodingTest,
    ::testing::Values(CodingCase{"zero_in_zero_sea_dem", 0, true, SeaCode},
                      CodingCase{"zero_in_other_dem", 0, false, 1},  // land at sea level
                      CodingCase{"death_valley", -86, true, 1},      // below sea level: land
                      CodingCase{"below_sea_level", -86, false, 1},
                      CodingCase{"33_feet", 10, true, 1},  // rounds to 0, stays land
                      CodingCase{"great_salt_lake_level", 1280, false, 42},
                      CodingCase{"whitney", 4421, false, 145},
                      CodingCase{"14500_feet", 4419.6, false, 145},  // rounds up
                      CodingCase{"14449_feet", 4404.0, false, 144},
                      CodingCase{"above_the_codes", 9000, false, 251}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ImportTest, EarlierInputsWinAndLaterOnesFillTheirGaps) {
    GridSpec first = FlatGrid(39.5, 120.0, 10, 10, 1000);  // 33
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 5; ++c)
            first.At(r, c) = first.noData;
    const std::string a = WriteAsciiGrid("first.asc", first);
    const std::string b = WriteGeoTiff("second.tif", FlatGrid(39.6, 120.1, 30, 30, 2000));  // 66
    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{a}, {b}})).Ok());
    const auto samples = ReadMapFile(File40125);
    EXPECT_EQ(samples[At(32, 307)], 33);
    EXPECT_EQ(samples[At(52, 302)], 66);  // south-west of the first input
    EXPECT_EQ(samples[At(24, 296)], 66);  // north-west of it
    // Near the first input's edge the second is shifted towards it, less with each sample out:
    // 2,000 m less 1,000 m times 10/13 three samples out, 9/13 four out.
    EXPECT_EQ(samples[At(32, 302)], 40);
    EXPECT_EQ(samples[At(26, 307)], 43);
}

TEST_F(ImportTest, LayersMarkSeaLakesAndBorders) {
    GridSpec grid = GridAcross40North(2000);  // 66
    // The eastern half is a basin at the Great Salt Lake's level, with a lower lake beside it.
    for (int r = 0; r < 61; ++r)
        for (int c = 31; c < 61; ++c)
            grid.At(r, c) = r < 30 ? 1280 : 1100;
    const std::string input = WriteAsciiGrid("basin.asc", grid);
    ImportOptions options = OptionsFor(OutDir(), {{input}});
    // Land north of 39.75 N: the rest is sea.
    options.landLayer = WriteText(
        "land.geojson",
        PolygonGeoJson({{-121, 41}, {-118, 41}, {-118, 39.75}, {-121, 39.75}, {-121, 41}}));
    options.lakesLayer = WriteText(
        "lakes.geojson",
        R"({"type":"FeatureCollection","features":[)"
        R"({"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":)"
        R"([[[-119.4,40.4],[-119.1,40.4],[-119.1,40.1],[-119.4,40.1],[-119.4,40.4]]]}},)"
        R"({"type":"Feature","properties":{},"geometry":{"type":"Polygon","coordinates":)"
        R"([[[-119.4,40.0],[-119.1,40.0],[-119.1,39.8],[-119.4,39.8],[-119.4,40.0]]]}}]})");
    // A border along 119 45' W from 40 30' N down into the sea.
    options.borderLayers.push_back(
        WriteText("border.geojson", LineGeoJson({{-119.75, 40.6}, {-119.75, 39.4}})));
    auto report = Import(options);
    ASSERT_TRUE(report.Ok()) << report.Error();

    const auto north = ReadMapFile(File45125);
    const auto south = ReadMapFile(File40125);
    EXPECT_EQ(north[At(280, 350)], LakeCode);    // 40 20' N, 119 10' W: inside the first lake
    EXPECT_EQ(north[At(280, 333)], 42);          // beside it, same height, no lake
    EXPECT_EQ(south[At(5, 350)], 36);            // inside the lower lake: 3,609 ft, not LakeCode
    EXPECT_EQ(south[At(20, 320)], SeaCode);      // south of the land polygon
    EXPECT_EQ(north[At(280, 315)], MarkerCode);  // the border on land
    EXPECT_EQ(north[At(280, 314)], 66);
    EXPECT_EQ(north[At(280, 316)], 66);
    EXPECT_EQ(south[At(20, 315)], SeaCode);  // the border over the sea leaves the sea
    // The border is one sample wide all along its length on land.
    for (int row = 271; row < 300; ++row) {
        int marked = 0;
        for (int column = 300; column <= 360; ++column)
            marked += north[At(row, column)] == 255;
        EXPECT_EQ(marked, 1) << "row " << row;
    }
}

TEST_F(ImportTest, InlandZerosOfAZeroSeaDemAreLandWhenAMaskShowsWhereTheSeaIs) {
    GridSpec grid = GridAcross40North(500);  // 16
    for (int r = 0; r < 61; ++r)
        for (int c = 0; c < 10; ++c)
            grid.At(r, c) = 0;  // the ocean, columns 300..309
    for (int r = 40; r < 43; ++r)
        for (int c = 40; c < 43; ++c)
            grid.At(r, c) = 0;  // a basin at sea level
    ImportOptions options = OptionsFor(OutDir(), {{WriteAsciiGrid("coast.asc", grid), true}});
    // The mask's coast lies four samples east of the DEM's, at 119 54.5' W.
    options.landLayer = WriteText(
        "land.geojson",
        PolygonGeoJson({{-119.908, 41}, {-118, 41}, {-118, 39}, {-119.908, 39}, {-119.908, 41}}));
    ASSERT_TRUE(Import(options).Ok());
    const auto south = ReadMapFile(File40125);
    EXPECT_EQ(south[At(10, 341)], 1);        // the basin is land at sea level
    EXPECT_EQ(south[At(10, 308)], SeaCode);  // DEM ocean inside the mask's land, joined to its sea
    EXPECT_EQ(south[At(10, 302)], SeaCode);  // the mask's sea
    EXPECT_EQ(south[At(10, 310)], 16);

    options.landLayer.clear();
    options.force = true;
    ASSERT_TRUE(Import(options).Ok());
    EXPECT_EQ(ReadMapFile(File40125)[At(10, 341)], SeaCode);  // without a mask every 0 is sea
}

TEST_F(ImportTest, SeaPolygonsMarkSeaAndNothingElse) {
    ImportOptions options =
        OptionsFor(OutDir(), {{WriteAsciiGrid("g.asc", FlatGrid(39.5, 120.0, 61, 61, 1000))}});
    // A bay over the western third of the grid, 120 W to 119 40.2' W (column 319.8).
    options.seaLayer = WriteText(
        "sea.geojson",
        PolygonGeoJson({{-121, 40}, {-119.67, 40}, {-119.67, 38}, {-121, 38}, {-121, 40}}));
    ASSERT_TRUE(Import(options).Ok());
    const auto samples = ReadMapFile(File40125);
    EXPECT_EQ(samples[At(40, 305)], SeaCode);
    EXPECT_EQ(samples[At(40, 319)], SeaCode);
    EXPECT_EQ(samples[At(40, 320)], 33);
    EXPECT_EQ(samples[At(40, 340)], 33);
}

TEST_F(ImportTest, RefusesToReplaceMapFilesWithoutForce) {
    const std::string low = WriteAsciiGrid("low.asc", FlatGrid(39.5, 120.0, 3, 3, 1000));
    const std::string high = WriteAsciiGrid("high.asc", FlatGrid(39.5, 120.0, 3, 3, 2000));
    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{low}})).Ok());

    auto refused = Import(OptionsFor(OutDir(), {{high}}));
    ASSERT_FALSE(refused.Ok());
    EXPECT_THAT(refused.Error(), ::testing::HasSubstr("40125.dat"));
    EXPECT_THAT(refused.Error(), ::testing::HasSubstr("--force"));
    EXPECT_EQ(ReadMapFile(File40125)[At(31, 301)], 33);

    ImportOptions forced = OptionsFor(OutDir(), {{high}});
    forced.force = true;
    ASSERT_TRUE(Import(forced).Ok());
    EXPECT_EQ(ReadMapFile(File40125)[At(31, 301)], 66);
    for (const auto& entry : fs::directory_iterator(OutDir()))
        EXPECT_EQ(entry.path().extension(), ".dat") << "left behind: " << entry.path();
}

// A full disk while replacing a set of files replaces none of them.
TEST_F(ImportTest, AFullDiskDuringForceKeepsEveryOldFile) {
    const std::string low = WriteAsciiGrid("low.asc", GridAcross40North(1000));
    const std::string high = WriteAsciiGrid("high.asc", GridAcross40North(2000));
    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{low}})).Ok());
    const std::vector<std::uint8_t> north = ReadMapFile(File45125);
    const std::vector<std::uint8_t> south = ReadMapFile(File40125);
    ASSERT_FALSE(north.empty());
    ASSERT_FALSE(south.empty());

    ImportOptions forced = OptionsFor(OutDir(), {{high}});
    forced.force = true;
    fileio::test::FailNextFileSetWrite(1, ENOSPC);
    const auto report = Import(forced);
    ASSERT_FALSE(report.Ok());
    EXPECT_THAT(report.Error(), ::testing::HasSubstr("No space left on device"));
    EXPECT_THAT(report.Error(), ::testing::HasSubstr("45125.dat"));
    EXPECT_THAT(report.Error(), ::testing::HasSubstr("40125.dat"));
    EXPECT_EQ(ReadMapFile(File45125), north);
    EXPECT_EQ(ReadMapFile(File40125), south);
    for (const auto& entry : fs::directory_iterator(OutDir()))
        EXPECT_EQ(entry.path().extension(), ".dat") << "left behind: " << entry.path();
}

TEST_F(ImportTest, AnInputNeedingMoreMemoryThanThereIsIsRefusedWithTheReason) {
    ImportOptions options =
        OptionsFor(OutDir(), {{WriteAsciiGrid("g.asc", FlatGrid(39.5, 120.0, 30, 30, 1000))}});
    options.memoryBytes = 1000;
    const auto report = Import(options);
    ASSERT_FALSE(report.Ok());
    EXPECT_THAT(report.Error(), ::testing::HasSubstr("g.asc: reading its 30 x 30 pixels"));
    EXPECT_THAT(report.Error(), ::testing::HasSubstr("more than the 0.0 MiB this machine has"));
    EXPECT_FALSE(fs::exists(fs::path(OutDir()) / "40125.dat"));
    options.memoryBytes = 0;  // the machine's
    EXPECT_TRUE(Import(options).Ok());
}

TEST_F(ImportTest, ReadingAnInputShowsHowFarItHasCome) {
    // Finer than the importer keeps, so that GDAL averages it down while reading.
    GridSpec fine = FlatGrid(40.5, 120.5, 2000, 2000, 1000);
    fine.cellDegrees = 1.0 / 2000;
    const std::string input = WriteGeoTiff("fine.tif", fine);
    std::vector<double> shares;
    ImportProgress progress;
    progress.reading = [&shares](double share) { shares.push_back(share); };
    ASSERT_TRUE(RunImport(OptionsFor(OutDir(), {{input}}), progress).Ok());
    ASSERT_GE(shares.size(), 3u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
}

struct BadInputCase {
    const char* name;
    const char* expected;  // part of the message
};

void PrintTo(const BadInputCase& c, std::ostream* os) {
    *os << c.name;
}

class ImportBadInputTest : public ImportTest, public ::testing::WithParamInterface<BadInputCase> {
protected:
    std::string MakeInput(const std::string& kind) {
        EnsureGdalReady();
        if (kind == "missing") return PathOf("nowhere.tif");
        if (kind == "text") return WriteText("notes.txt", "these are not elevations\n");
        if (kind == "directory") return dir.string();
        if (kind == "no-georeferencing") {
            GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), PathOf("plain.tif").c_str(),
                                         4, 4, 1, GDT_Int16, nullptr);
            GDALClose(ds);
            return PathOf("plain.tif");
        }
        if (kind == "colour-image") {
            GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), PathOf("rgb.tif").c_str(), 4,
                                         4, 3, GDT_Byte, nullptr);
            double gt[6] = {-120, 0.01, 0, 40, 0, -0.01};
            GDALSetGeoTransform(ds, gt);
            GDALClose(ds);
            return PathOf("rgb.tif");
        }
        if (kind == "fifo") {
            EXPECT_EQ(::mkfifo(PathOf("pipe.tif").c_str(), 0600), 0);
            return PathOf("pipe.tif");
        }
        if (kind == "tiny-pixels") {
            // Ten pixels of a billionth of a degree each, inside the map's area.
            GDALDatasetH ds = GDALCreate(GDALGetDriverByName("GTiff"), PathOf("tiny.tif").c_str(),
                                         10, 10, 1, GDT_Float32, nullptr);
            double gt[6] = {-120, 1e-9, 0, 40, 0, -1e-9};
            GDALSetGeoTransform(ds, gt);
            GDALClose(ds);
            return PathOf("tiny.tif");
        }
        // "elsewhere": a good raster over the Alps.
        return WriteAsciiGrid("alps.asc", FlatGrid(46.5, -8.0, 5, 5, 3000));
    }
};

TEST_P(ImportBadInputTest, FailsWithAClearMessageAndWritesNothing) {
    const std::string good = WriteAsciiGrid("good.asc", FlatGrid(39.5, 120.0, 3, 3, 1000));
    const std::string bad = MakeInput(GetParam().name);
    const bool alone = std::string(GetParam().name) == "elsewhere";
    auto report = Import(OptionsFor(
        OutDir(), alone ? std::vector<InputSpec>{{bad}} : std::vector<InputSpec>{{good}, {bad}}));
    ASSERT_FALSE(report.Ok());
    EXPECT_THAT(report.Error(), ::testing::HasSubstr(GetParam().expected));
    EXPECT_FALSE(fs::exists(fs::path(OutDir()) / "40125.dat"));
}

INSTANTIATE_TEST_SUITE_P(Inputs, ImportBadInputTest,
                         ::testing::Values(BadInputCase{"missing", "no such file"},
                                           BadInputCase{"text", "cannot be read as a raster"},
                                           BadInputCase{"directory", "is a directory"},
                                           BadInputCase{"no-georeferencing", "no georeferencing"},
                                           BadInputCase{"colour-image", "colours, not elevations"},
                                           BadInputCase{"elsewhere", "cover no part"},
                                           BadInputCase{"fifo", "pipe.tif: is not a regular file"},
                                           BadInputCase{"tiny-pixels",
                                                        "its pixels (1e-09 x 1e-09 degrees) are "
                                                        "too small"}),
                         [](const auto& testInfo) {
                             std::string name = testInfo.param.name;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

TEST_F(ImportTest, BadLayerFailsBeforeAnythingIsWritten) {
    ImportOptions options =
        OptionsFor(OutDir(), {{WriteAsciiGrid("g.asc", FlatGrid(39.5, 120.0, 3, 3, 1000))}});
    options.lakesLayer = WriteText("lakes.geojson", "{ not json");
    auto report = Import(options);
    ASSERT_FALSE(report.Ok());
    EXPECT_THAT(report.Error(), ::testing::HasSubstr("lakes.geojson"));
    EXPECT_FALSE(fs::exists(fs::path(OutDir()) / "40125.dat"));
}

}  // namespace
}  // namespace orovia::import::testing
