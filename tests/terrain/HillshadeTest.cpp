// The multidirectional hillshade: planes of known slope and aspect, the cosine of each row's
// latitude, samples without heights, and the sheet's ground with its water.
//
// The expected shades are what gdaldem hillshade -multidirectional -compute_edges (GDAL 3.6)
// gives at the middle of the same planes on a 5 x 5 lattice of square 100 m steps. One worked
// by hand from GDAL's documented formula: a plane rising 0.8 eastward (facing west) has
// x = -0.8, y = 0; the lights give 270: sin45 + 0.8 cos45 = 1.2728, 225 and 315:
// sin45 + 0.8 x 0.5 = 1.1071, 360: sin45 = 0.7071; weights 270: 0.64, 225 and 315: 0.32 each;
// (0.64 x 1.2728 + 0.64 x 1.1071) / 1.28 = 1.1900, over sqrt(1.64) = 0.9292;
// 1 + 254 x 0.9292 = 237.0.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "CaseName.h"
#include "terrain/GroundShade.h"
#include "terrain/Hillshade.h"

namespace {

struct PlaneCase {
    const char* name;
    double rise[2];  // height gained per unit of distance eastward and northward
    int shade;
};

class HillshadePlaneTest : public ::testing::TestWithParam<PlaneCase> {};

// A 5 x 5 plane whose middle row lies at 60 N, where a step east is half a step north: the
// heights rise per column by half of what they rise per row.
std::vector<float> Plane(double east, double north, double step) {
    std::vector<float> heights;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            heights.push_back(
                static_cast<float>(1000 + east * column * step / 2 - north * row * step));
    return heights;
}

TEST_P(HillshadePlaneTest, ShadesEverySampleOfThePlaneAsGdaldemShadesItsMiddle) {
    const PlaneCase& c = GetParam();
    constexpr double Step = 100.0;
    const std::vector<float> heights = Plane(c.rise[0], c.rise[1], Step);
    std::vector<std::uint8_t> shade(heights.size());
    ShadeHeights(heights.data(), ShadeLattice{5, 5, 60.0 + 2.0 / 60.0, Step}, shade.data());
    EXPECT_EQ(shade[12], c.shade) << "the middle";
    // Beyond the edges the plane goes on, so the edges shade as the middle; the rows away from
    // 60 N have a slightly other step east, which moves no shade by a whole step.
    for (int k : {2, 10, 14, 22})
        EXPECT_NEAR(shade[static_cast<std::size_t>(k)], c.shade, 1) << k;
}

INSTANTIATE_TEST_SUITE_P(Cases, HillshadePlaneTest,
                         ::testing::Values(PlaneCase{"Flat", {0, 0}, 181},
                                           PlaneCase{"FacingWest", {0.8, 0}, 237},
                                           PlaneCase{"FacingEastAway", {-0.8, 0}, 45},
                                           PlaneCase{"FacingNorth", {0, -0.8}, 197},
                                           PlaneCase{"FacingSouthAway", {0, 0.8}, 85},
                                           PlaneCase{"FacingSouthWest", {0.4, 0.4}, 202},
                                           PlaneCase{"FacingNorthWest", {0.4, -0.4}, 233},
                                           PlaneCase{"FacingNorthEastAway", {-0.4, -0.4}, 113},
                                           PlaneCase{"FacingSouthEastAway", {-0.4, 0.4}, 82},
                                           PlaneCase{"GentleWest", {0.1, 0}, 195},
                                           PlaneCase{"SteepEastInShadow", {-3, 0}, 1}),
                         [](const auto& row) { return CaseName(row.param.name); });

TEST(HillshadeTest, ASampleWithoutHeightHasNoShadeAndItsNeighboursSeeThemselvesThere) {
    // A west-facing plane (0.8 rise a step) with one hole: the hole gets no shade; the sample
    // east of it reads the hole as its own height: with its west neighbour raised one column,
    // Horn's difference is 3/4 of the plane's, a rise of 0.6, which gdaldem shades 234.
    std::vector<float> heights = Plane(0.8, 0, 100.0);
    heights[11] = std::nanf("");
    std::vector<std::uint8_t> shade(heights.size());
    ShadeHeights(heights.data(), ShadeLattice{5, 5, 60.0 + 2.0 / 60.0, 100.0}, shade.data());
    EXPECT_EQ(shade[11], NoShade);
    EXPECT_EQ(shade[12], 234);
    EXPECT_EQ(shade[13], 237) << "two samples away the hole is not seen";
}

TEST(HillshadeTest, EachRowsStepEastIsShortenedByTheCosineOfItsLatitude) {
    // The same heights, rising 40 a column, on the equator and at 60 N: at 60 N a column is half
    // as far, so the slope is that of a rise of 0.8 a step (237 from gdaldem), on the equator of
    // 0.4 (225).
    std::vector<float> heights;
    for (int k = 0; k < 9; ++k)
        heights.push_back(static_cast<float>(40 * (k % 3)));
    std::uint8_t sixty[9], equator[9];
    ShadeHeights(heights.data(), ShadeLattice{3, 3, 60.0 + 1.0 / 60.0, 100.0}, sixty);
    ShadeHeights(heights.data(), ShadeLattice{3, 3, 1.0 / 60.0, 100.0}, equator);
    EXPECT_EQ(sixty[4], 237);
    EXPECT_EQ(equator[4], 225);
}

TEST(GroundShadeTest, WaterIsLevelAndTheLandBesideItSeesItsSurface) {
    ElevationGrid grid;
    // Land of 2,000 feet east of column 10 on rows 0..20, sea west of it; a lake in the land.
    for (int row = 0; row <= 20; ++row) {
        for (int column = 0; column < 10; ++column)
            grid.Put(column, row, SeaCode);
        for (int column = 10; column < 30; ++column)
            grid.Put(column, row, 20);
    }
    grid.Put(20, 10, LakeCode);
    const std::vector<std::uint8_t> shade = ShadeGround(GroundSurface(grid), 40);
    const auto at = [&](int row, int column) {
        return static_cast<int>(shade[static_cast<std::size_t>(row * GridColumns + column)]);
    };
    EXPECT_EQ(at(10, 9), FlatShade) << "the sea beside the cliff";
    EXPECT_EQ(at(10, 20), FlatShade) << "the lake";
    EXPECT_EQ(at(10, 15), FlatShade) << "level land";
    // The coast rises 2,000 feet westward over one step of its window: a west-facing slope, lit.
    EXPECT_GT(at(10, 10), 200);
    // The lake lies 2,200 feet above the land: the land west of it rises eastward and is lit,
    // east of it rises westward and is shaded.
    EXPECT_GT(at(10, 19), FlatShade + 10);
    EXPECT_LT(at(10, 21), FlatShade - 10);
}

}  // namespace
