// The importer where inputs meet: the sea joining across the edge between two map files.

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orovia::import::testing
