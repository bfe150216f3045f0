// The ground surface: each code's ground in feet, markers taking the ground beside them, and the
// bilinear mix between samples. Expected heights are worked out by hand from the fixture codes.

#include <gtest/gtest.h>

#include <cmath>

#include "CaseName.h"
#include "terrain/GroundSurface.h"

namespace {

class GroundSurfaceTest : public ::testing::Test {
protected:
    void Set(int row, int column, ElevationCode code) { grid.Put(column, row, code); }
    GroundSurface Surface() const { return GroundSurface(grid); }

    ElevationGrid grid;
};

TEST_F(GroundSurfaceTest, EachCodeStandsForItsGround) {
    Set(1, 1, 37);
    Set(1, 2, LakeCode);
    Set(1, 3, SeaCode);
    Set(1, 4, GreyCode);
    Set(1, 5, 251);
    const GroundSurface surface = Surface();
    EXPECT_EQ(surface.FeetAt(1, 1), 3700.0f);
    EXPECT_EQ(surface.FeetAt(1, 2), 4200.0f) << "the lake's surface";
    EXPECT_EQ(surface.FeetAt(1, 3), 0.0f) << "sea level";
    EXPECT_EQ(surface.FeetAt(1, 4), 100.0f) << "grey reads as one hundred feet";
    EXPECT_EQ(surface.FeetAt(1, 5), 25100.0f);
    EXPECT_EQ(surface.CodeAt(1, 2), LakeCode);
}

TEST_F(GroundSurfaceTest, MarkersTakeTheNearestGroundBesideThem) {
    // West first at each distance, then east, north, south.
    Set(10, 9, 20);
    Set(10, 10, MarkerCode);
    Set(10, 11, 30);
    // A run of markers between markers to the north and south reaches past its neighbours: the
    // nearest land lies two samples west of its second marker and two east of its third.
    for (int column = 8; column <= 13; ++column) {
        Set(19, column, MarkerCode);
        Set(21, column, MarkerCode);
    }
    Set(20, 8, 44);
    Set(20, 9, MarkerCode);
    Set(20, 10, MarkerCode);
    Set(20, 11, MarkerCode);
    Set(20, 12, MarkerCode);
    Set(20, 13, 55);
    // At the west edge only the inside counts.
    Set(40, 0, MarkerCode);
    Set(40, 1, 12);
    const GroundSurface surface = Surface();
    EXPECT_EQ(surface.FeetAt(10, 10), 2000.0f);
    EXPECT_EQ(surface.FeetAt(20, 10), 4400.0f) << "west at 2 before east at 3";
    EXPECT_EQ(surface.FeetAt(20, 11), 5500.0f) << "east at 2 before west at 3";
    EXPECT_EQ(surface.FeetAt(40, 0), 1200.0f);
    EXPECT_EQ(surface.CodeAt(10, 10), MarkerCode);
}

TEST_F(GroundSurfaceTest, MarkersWithNoGroundWithinReachAreAtSeaLevel) {
    for (int column = 100; column <= 100 + 2 * GroundSurface::MarkerReach + 2; ++column)
        for (int row = 100; row <= 100 + 2 * GroundSurface::MarkerReach + 2; ++row)
            Set(row, column, MarkerCode);
    Set(100, 99, 90);  // beyond reach of the middle of the block
    const GroundSurface surface = Surface();
    const int middle = 100 + GroundSurface::MarkerReach + 1;
    EXPECT_EQ(surface.FeetAt(middle, middle), 0.0f);
    EXPECT_EQ(surface.FeetAt(100, 100), 9000.0f);
}

struct MixCase {
    const char* name;
    double row, column;
    double feet;
};

class GroundMixTest : public ::testing::TestWithParam<MixCase> {};

// Samples around (5, 5): 1,000 ft north-west, 2,000 north-east, 3,000 south-west, 4,000
// south-east; the corners of the sheet at 5,000 (north-west) and 6,000 (south-east).
GroundSurface MixFixture() {
    ElevationGrid grid;
    grid.Put(5, 5, 10);
    grid.Put(6, 5, 20);
    grid.Put(5, 6, 30);
    grid.Put(6, 6, 40);
    grid.Put(0, 0, 50);
    grid.Put(GridColumns - 1, GridRows - 1, 60);
    return GroundSurface(grid);
}

TEST_P(GroundMixTest, IsTheBilinearMixOfTheFourSamplesAround) {
    static const GroundSurface surface = MixFixture();
    const MixCase& c = GetParam();
    EXPECT_NEAR(surface.FeetAt(c.row, c.column), c.feet, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GroundMixTest,
    ::testing::Values(MixCase{"OnASample", 5.0, 6.0, 2000}, MixCase{"Middle", 5.5, 5.5, 2500},
                      // 1,750 along the north row, 3,750 along the south, a quarter between.
                      MixCase{"QuarterSouthThreeQuartersEast", 5.25, 5.75, 2250},
                      MixCase{"AlongTheNorthRow", 5.0, 5.5, 1500},
                      MixCase{"AlongTheWestColumn", 5.5, 5.0, 2000},
                      // Half of 1,000 and half of the sea beside it.
                      MixCase{"TowardsTheSeaWest", 5.0, 4.5, 500},
                      MixCase{"NorthWestOfTheSheet", -3.0, -3.0, 5000},
                      MixCase{"SouthEastCorner", GridRows - 1.0, GridColumns - 1.0, 6000},
                      MixCase{"BeyondTheSouthEastCorner", GridRows + 0.5, GridColumns + 7.0, 6000}),
    [](const auto& row) { return CaseName(row.param.name); });

struct PlacementCase {
    const char* name;
    double latitude, longitudeWest;
    double row, column;
};

class SheetPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(SheetPlacementTest, PositionsRoundTripThroughRowsAndColumns) {
    const SheetPlacement sheet{50, 125};
    const PlacementCase& c = GetParam();
    EXPECT_NEAR(sheet.RowOf(c.latitude), c.row, 1e-9);
    EXPECT_NEAR(sheet.ColumnOf(c.longitudeWest), c.column, 1e-9);
    EXPECT_NEAR(sheet.LatitudeOf(c.row), c.latitude, 1e-12);
    EXPECT_NEAR(sheet.LongitudeWestOf(c.column), c.longitudeWest, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetPlacementTest,
                         ::testing::Values(PlacementCase{"NorthWestCorner", 50.0, 125.0, 0, 0},
                                           PlacementCase{"Middle", 47.5, 120.0, 150, 300},
                                           // Mount Rainier's summit sample: 46.853 N 121.760 W.
                                           PlacementCase{"Rainier", 46.85, 121.75, 189, 195},
                                           PlacementCase{"SouthEastCorner", 45.0, 115.0, 300, 600}),
                         [](const auto& row) { return CaseName(row.param.name); });

}  // namespace

namespace {

TEST(ProgramGroundSurfaceTest, FollowsEveryChangeOfTheProgramGrid) {
    ResetElevationGrid();
    EXPECT_EQ(ProgramGroundSurface().FeetAt(3, 4), 0.0f);
    PutElevation(4, 3, 12);
    EXPECT_EQ(ProgramGroundSurface().FeetAt(3, 4), 1200.0f);
    const std::int16_t run[] = {7, 8};
    ProgramElevationGrid().PutSamples(4, 3, run);
    EXPECT_EQ(ProgramGroundSurface().FeetAt(3, 5), 800.0f);
    ProgramElevationGrid().PutRun(4, 3, 9, 1);
    EXPECT_EQ(ProgramGroundSurface().FeetAt(3, 4), 900.0f);
    ResetElevationGrid();
    EXPECT_EQ(ProgramGroundSurface().FeetAt(3, 4), 0.0f);
}

}  // namespace
