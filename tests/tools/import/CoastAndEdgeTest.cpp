// The importer where inputs meet: the coast drawn from a fine land mask, the sea joining across
// the edge between two map files, and a coarse input filling beyond a finer one's edge.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <gdal.h>
#include <ogr_spatialref.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ImportFixtures.h"
#include "import/GdalSetup.h"

namespace orovia::import::testing {
namespace {

// A land mask of ten arc-second pixels, six by six to a sample, over samples of 40125.dat from
// (firstRow, firstColumn). Each digit of `picture` is one sample: how many of its six pixel
// columns, from the west, are land.
GridSpec MaskPicture(int firstRow, int firstColumn, const std::vector<std::string>& picture) {
    const int rows = static_cast<int>(picture.size());
    const int columns = static_cast<int>(picture[0].size());
    GridSpec mask =
        FlatGrid(40 - firstRow / 60.0 + 1.0 / 120 - 1.0 / 720,
                 125 - firstColumn / 60.0 + 1.0 / 120 - 1.0 / 720, 6 * columns, 6 * rows, 0);
    mask.cellDegrees = 1.0 / 360;
    for (int r = 0; r < 6 * rows; ++r)
        for (int c = 0; c < 6 * columns; ++c)
            mask.At(r, c) = c % 6 < picture[r / 6][c / 6] - '0' ? 1 : 0;
    return mask;
}

// The samples of 40125.dat from (firstRow, firstColumn) as a picture: '.' sea, 'L' land at
// 1,000 m (code 33), 'z' land at sea level (code 1), '?' anything else.
std::vector<std::string> CodePicture(const std::vector<std::uint8_t>& samples, int firstRow,
                                     int firstColumn, int rows, int columns) {
    std::vector<std::string> picture;
    for (int r = firstRow; r < firstRow + rows; ++r) {
        std::string line;
        for (int c = firstColumn; c < firstColumn + columns; ++c) {
            const std::uint8_t code = samples[At(r, c)];
            line += code == SeaCode ? '.' : code == 33 ? 'L' : code == 1 ? 'z' : '?';
        }
        picture.push_back(line);
    }
    return picture;
}

TEST_F(ImportTest, LandMaskMakesLandOfAThirdAndKeepsChannelsOpen) {
    GridSpec dem = FlatGrid(40 - 5 / 60.0, 125 - 5 / 60.0, 20, 20, 1000);  // rows, columns 5..24
    dem.At(12 - 5, 14 - 5) = 0;  // the DEM's sea level, on the mask's land
    ImportOptions options = OptionsFor(OutDir(), {{WriteAsciiGrid("dem.asc", dem), true}});
    options.landShareLayer = WriteGeoTiff("mask.tif", MaskPicture(10, 10,
                                                                  {"6606666",     //
                                                                   "6626666",     // narrows
                                                                   "6604666",     //
                                                                   "6630666",     // aslant
                                                                   "6666666",     //
                                                                   "6626166"}));  // a third
    auto report = Import(options);
    ASSERT_TRUE(report.Ok()) << report.Error();
    EXPECT_THAT(CodePicture(ReadMapFile(File40125), 10, 10, 6, 7),
                ::testing::ElementsAre("LL.LLLL",    //
                                       "LL.LLLL",    // mostly water between sea: opened
                                       "LL.LzLL",    // the DEM's 0 on land is low land
                                       "LL..LLL",    // the wetter of two corner-joined samples
                                       "LLLLLLL",    //
                                       "LLLL.LL"));  // a third land is land, a sixth is not
}

TEST_F(ImportTest, LandMaskMustBeInLatitudeAndLongitude) {
    ImportOptions options =
        OptionsFor(OutDir(), {{WriteAsciiGrid("g.asc", FlatGrid(39.5, 120.0, 3, 3, 1000))}});
    options.landShareLayer = PathOf("nowhere.tif");
    auto missing = Import(options);
    ASSERT_FALSE(missing.Ok());
    EXPECT_THAT(missing.Error(), ::testing::HasSubstr("nowhere.tif: no such file"));

    EnsureGdalReady();
    const std::string projected = PathOf("utm.tif");
    OGRSpatialReference utm;
    utm.importFromEPSG(32611);
    GDALDatasetH ds =
        GDALCreate(GDALGetDriverByName("GTiff"), projected.c_str(), 4, 4, 1, GDT_Byte, nullptr);
    double gt[6] = {400000, 300, 0, 4400000, 0, -300};
    GDALSetGeoTransform(ds, gt);
    GDALSetSpatialRef(ds, OGRSpatialReference::ToHandle(&utm));
    GDALClose(ds);
    options.landShareLayer = projected;
    auto refused = Import(options);
    ASSERT_FALSE(refused.Ok());
    EXPECT_THAT(refused.Error(), ::testing::HasSubstr("latitude and longitude"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(OutDir()) / "40125.dat"));
}

TEST_F(ImportTest, SeaReachesAcrossTheEdgeBetweenTwoFiles) {
    GridSpec grid = FlatGrid(40.5, 120.0, 61, 61, 500);  // rows 270.. of 45125.dat
    for (int r = 0; r < 61; ++r)
        grid.At(r, 30) = 0;  // a channel of the DEM's sea level, from north to south
    grid.At(50, 10) = 0;     // and a basin
    ImportOptions options = OptionsFor(OutDir(), {{WriteAsciiGrid("dem.asc", grid), true}});
    // The mask's sea lies north of 40 25' N only, in 45125.dat.
    options.landLayer = WriteText(
        "land.geojson",
        PolygonGeoJson({{-121, 40.42}, {-118, 40.42}, {-118, 39}, {-121, 39}, {-121, 40.42}}));
    ASSERT_TRUE(Import(options).Ok());
    const auto south = ReadMapFile(File40125);
    EXPECT_EQ(ReadMapFile(File45125)[At(290, 330)], SeaCode);
    EXPECT_EQ(south[At(0, 330)], SeaCode);  // the channel goes on as sea south of 40 N
    EXPECT_EQ(south[At(20, 330)], SeaCode);
    EXPECT_EQ(south[At(20, 310)], 1);  // the basin is low land
    EXPECT_EQ(south[At(20, 331)], 16);
}

TEST_F(ImportTest, CoarseInputBeyondAFinerOnesEdgeJoinsItWithoutAStep) {
    // The fine input covers rows 20..60 of 40125.dat; the coarse one, 600 m higher, rows 0..60.
    const std::string fine =
        WriteAsciiGrid("fine.asc", FlatGrid(40 - 20 / 60.0, 120, 20, 41, 1000));
    const std::string coarse = WriteGeoTiff("coarse.tif", FlatGrid(40, 120, 20, 61, 1600));
    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{fine}, {coarse}})).Ok());
    const auto samples = ReadMapFile(File40125);
    std::vector<int> column;
    for (int row = 0; row <= 20; ++row)
        column.push_back(samples[At(row, 310)]);
    // The shift fades by 1/13 of 600 m a row over twelve rows: 1,600 m less 600 m times
    // 12/13 (3,432 ft), 11/13 ... 1/13 (5,098 ft), then the coarse input's own 5,249 ft.
    EXPECT_EQ(column[20], 33);
    EXPECT_EQ(column[19], 34);
    EXPECT_EQ(column[8], 51);
    EXPECT_EQ(column[7], 52);
    EXPECT_EQ(column[0], 52);
    for (int row = 0; row < 20; ++row)
        EXPECT_LE(std::abs(column[row] - column[row + 1]), 2) << "row " << row;
}

}  // namespace
}  // namespace orovia::import::testing
