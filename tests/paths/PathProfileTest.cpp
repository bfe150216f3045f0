// The profile along a path: heights read between samples, distances along the ellipsoid's
// geodesics, the track's own elevations and the totals. Heights are worked out by hand from the
// fixture's samples with the bilinear mix; distances are GeodSolve's (GeographicLib's own tool,
// `GeodSolve -i -p 9`), run on the same positions with longitudes east.

#include <gtest/gtest.h>

#include "CaseName.h"
#include "paths/PathProfile.h"

namespace {

constexpr SheetPlacement Sheet{40, 120};

// The position of a sample, or of a fraction of one, on the fixture's sheet.
PathPoint At(double row, double column) {
    return {{Sheet.LatitudeOf(row), Sheet.LongitudeWestOf(column)}, std::nullopt};
}

class PathProfileTest : public ::testing::Test {
protected:
    PathProfileTest() {
        // A cell of four samples: 1,000 and 2,000 feet on row 10, 3,000 and 5,000 on row 11, and
        // 1,500 feet east of the cell's north-east corner.
        grid.Put(20, 10, 10);
        grid.Put(21, 10, 20);
        grid.Put(22, 10, 15);
        grid.Put(20, 11, 30);
        grid.Put(21, 11, 50);
        grid.Put(30, 10, LakeCode);
        grid.Put(31, 10, SeaCode);
    }
    Profile Along(const std::vector<PathPoint>& path) const {
        return ProfileAlong(path, GroundSurface(grid), Sheet);
    }

    ElevationGrid grid;
};

std::vector<double> Heights(const Profile& profile) {
    std::vector<double> feet;
    for (const ProfilePoint& point : profile.points)
        feet.push_back(point.groundFeet);
    return feet;
}

void ExpectHeights(const Profile& profile, const std::vector<double>& expected) {
    const std::vector<double> feet = Heights(profile);
    ASSERT_EQ(feet.size(), expected.size());
    // The geodesic between two positions strays from the straight line of the sheet by
    // centimetres over a sample: well under a tenth of a foot of height here.
    for (std::size_t i = 0; i < feet.size(); ++i)
        EXPECT_NEAR(feet[i], expected[i], 0.1) << "point " << i;
}

TEST_F(PathProfileTest, AlongARowHeightsAreReadEveryQuarterSample) {
    ExpectHeights(Along({At(10, 20), At(10, 21)}), {1000, 1250, 1500, 1750, 2000});
}

TEST_F(PathProfileTest, AcrossACellEachHeightMixesItsFourSamples) {
    // At a quarter of the diagonal: north 1,000 + 0.25 x 1,000 = 1,250, south 3,000 + 0.25 x
    // 2,000 = 3,500, and a quarter of the way between them 1,812.5. At half: the mean of the four,
    // 2,750. At three quarters: north 1,750, south 4,500, mixed 3,812.5.
    ExpectHeights(Along({At(10, 20), At(11, 21)}), {1000, 1812.5, 2750, 3812.5, 5000});
}

TEST_F(PathProfileTest, BetweenSamplesTheStartIsMixedToo) {
    // From a quarter row and a half column inside the cell: north 1,500, south 4,000, so
    // 1,500 + 0.25 x 2,500 = 2,125.
    const Profile profile = Along({At(10.25, 20.5)});
    ExpectHeights(profile, {2125});
}

TEST_F(PathProfileTest, WaterReadsAsItsSurface) {
    // The lake its 4,200 feet, the sea 0, and half way from the lake to the sea 2,100.
    ExpectHeights(Along({At(10, 30), At(10, 31)}), {4200, 3150, 2100, 1050, 0});
}

TEST_F(PathProfileTest, TotalsAddTheRisesAndFalls) {
    const Profile profile = Along({At(10, 20), At(10, 21), At(10, 22)});
    // 1,000 up to 2,000, then down to 1,500 in four reads each.
    EXPECT_EQ(profile.points.size(), 9u);
    EXPECT_NEAR(profile.totals.ascentFeet, 1000.0, 1e-6);
    EXPECT_NEAR(profile.totals.descentFeet, 500.0, 1e-6);
    EXPECT_EQ(profile.totals.highest, 4u);
    EXPECT_EQ(profile.totals.lowest, 0u);
    EXPECT_FALSE(profile.hasTrackElevations);
}

TEST(ReadsAlongLegTest, FourPerSampleOfTheLongerExtent) {
    EXPECT_EQ(ReadsAlongLeg(Sheet, At(0, 0).place, At(3, 10).place), 40);
    EXPECT_EQ(ReadsAlongLeg(Sheet, At(0, 0).place, At(0.1, 0).place), 1);
    EXPECT_EQ(ReadsAlongLeg(Sheet, At(5, 5).place, At(5, 5).place), 1) << "a leg of no length";
    EXPECT_EQ(ProfileSize({At(0, 0), At(3, 10), At(3, 12)}, Sheet), 1u + 40u + 8u);
}

struct DistanceCase {
    const char* name;
    std::vector<GeoPoint> path;  // degrees N and W
    double metres;               // GeodSolve's, leg by leg added
};

class PathDistanceTest : public ::testing::TestWithParam<DistanceCase> {};

TEST_P(PathDistanceTest, FollowsTheGeodesicsToAMillimetre) {
    std::vector<PathPoint> path;
    for (const GeoPoint& place : GetParam().path)
        path.push_back({place, std::nullopt});
    const Profile profile = ProfileAlong(path, GroundSurface(), SheetPlacement{50, 125});
    EXPECT_NEAR(profile.totals.distanceMetres, GetParam().metres, 0.001);
    for (std::size_t i = 1; i < profile.points.size(); ++i)
        ASSERT_GT(profile.points[i].distanceMetres, profile.points[i - 1].distanceMetres);
}

// `echo "36.606 -118.063 36.5785 -118.2923" | GeodSolve -i -p 9` gives 20744.528313039; the
// second leg to 37.7 N 119.6 W 170263.416942678; 36 N 118 W to 43 N 111 W 982326.651028799.
INSTANTIATE_TEST_SUITE_P(
    Cases, PathDistanceTest,
    ::testing::Values(
        DistanceCase{"LonePineToWhitney", {{36.606, 118.063}, {36.5785, 118.2923}}, 20744.528313},
        DistanceCase{"OnToYosemite",
                     {{36.606, 118.063}, {36.5785, 118.2923}, {37.7, 119.6}},
                     20744.528313039 + 170263.416942678},
        DistanceCase{"AcrossStates", {{36.0, 118.0}, {43.0, 111.0}}, 982326.651029}),
    [](const auto& row) { return CaseName(row.param.name); });

TEST(GeodesicMetresTest, IsGeodSolvesDistance) {
    EXPECT_NEAR(GeodesicMetres({36.5785, 118.2923}, {37.7, 119.6}), 170263.416942678, 0.001);
}

TEST_F(PathProfileTest, ATracksOwnElevationsGoBesideTheMaps) {
    std::vector<PathPoint> path = {At(10, 20), At(10, 21), At(10, 22)};
    path[0].elevationMetres = 300.0;
    path[1].elevationMetres = 700.0;  // the third has none
    const Profile profile = Along(path);
    ASSERT_EQ(profile.points.size(), 9u);
    EXPECT_TRUE(profile.hasTrackElevations);
    // Between the first two points by distance: 300, 400, 500, 600, 700 m.
    const double expected[] = {300, 400, 500, 600, 700};
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(profile.points[i].trackElevationMetres) << i;
        EXPECT_NEAR(*profile.points[i].trackElevationMetres, expected[i], 1e-6) << i;
    }
    for (int i = 5; i < 9; ++i)
        EXPECT_FALSE(profile.points[i].trackElevationMetres) << i;
    // The map's heights are those of the samples all the same.
    EXPECT_NEAR(profile.points[4].groundFeet, 2000.0, 0.1);
}

TEST(PathOnSheetTest, EdgesIncludedNothingBeyond) {
    EXPECT_TRUE(PathOnSheet({At(0, 0), At(299, 599)}, Sheet));
    EXPECT_FALSE(PathOnSheet({At(0, 0), At(-0.5, 10)}, Sheet));
    EXPECT_FALSE(PathOnSheet({At(10, 600)}, Sheet));
}

}  // namespace
