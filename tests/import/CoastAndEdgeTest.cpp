// The importer where inputs meet: the sea joining across the edge between two map files, and a
// coarse input filling beyond a finer one's edge.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ImportFixtures.h"

namespace orovia::import::testing {
namespace {

TEST_F(ImportTest, SeaReachesAcrossTheEdgeBetweenTwoFiles) {
    GridSpec grid = FlatGrid(40.5, 120.0, 61, 61, 500);  // rows 270.. of 45125.dat
    for (int r = 0; r < 61; ++r)
        grid.at(r, 30) = 0;  // a channel of the DEM's sea level, from north to south
    grid.at(50, 10) = 0;     // and a basin
    ImportOptions options = OptionsFor(OutDir(), {{WriteAsciiGrid("dem.asc", grid), true}});
    // The mask's sea lies north of 40 25' N only, in 45125.dat.
    options.landLayer = WriteText(
        "land.geojson",
        PolygonGeoJson({{-121, 40.42}, {-118, 40.42}, {-118, 39}, {-121, 39}, {-121, 40.42}}));
    ASSERT_TRUE(Import(options).ok());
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
    ASSERT_TRUE(Import(OptionsFor(OutDir(), {{fine}, {coarse}})).ok());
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
