// A track followed by distance: places along it and the way it goes there, smoothed over 2 km
// each side, worked out by hand from the ellipsoid's measures.

#include <gtest/gtest.h>

#include <vector>

#include "paths/TrackCourse.h"

namespace {

std::vector<PathPoint> Track(const std::vector<GeoPoint>& places) {
    std::vector<PathPoint> points;
    for (const GeoPoint& place : places)
        points.push_back({place, std::nullopt});
    return points;
}

// A degree of the meridian about 41.5 N is a(1 - e^2) / (1 - e^2 sin^2 41.5)^1.5 x pi / 180 =
// 6,335,439 / 0.995594 x 0.0174533 = 111,063 m, and its length changes by a ten-thousandth over
// the degree: half way along the track lies within 0.0001 degrees of 41.5 N.
TEST(TrackCourse, FollowsAMeridianByDistanceAndLooksAlongIt) {
    const TrackCourse north(Track({{41.0, 122.2}, {42.0, 122.2}}));
    EXPECT_NEAR(north.LengthMetres(), 111063, 5);
    const GeoPoint middle = north.PlaceAt(north.LengthMetres() / 2);
    EXPECT_NEAR(middle.latitude, 41.5, 1e-4);
    EXPECT_NEAR(middle.longitudeWest, 122.2, 1e-9);
    EXPECT_EQ(north.HeadingAt(north.LengthMetres() / 2), 0.0);
    EXPECT_EQ(north.HeadingAt(0), 0.0) << "at the start, from it to 2 km ahead";
    const TrackCourse south(Track({{42.0, 122.2}, {41.0, 122.2}}));
    EXPECT_EQ(south.HeadingAt(south.LengthMetres() / 2), 180.0);
    // Beyond the ends, the ends.
    EXPECT_DOUBLE_EQ(north.PlaceAt(-100).latitude, 41.0);
    EXPECT_DOUBLE_EQ(north.PlaceAt(north.LengthMetres() + 100).latitude, 42.0);
}

// North 0.1 degrees (11,106 m) from 41 N 122.2 W, then 0.1 degrees of longitude east along the
// geodesic near the parallel of 41.1 N (N cos 41.1 = 6,387,386 x 0.75356 = 4,813,296 m, so
// 84,007 m a degree: 8,401 m).
TEST(TrackCourse, AHeadingIsThatOfTheChordTwoKilometresEachSide) {
    const TrackCourse course(Track({{41.0, 122.2}, {41.1, 122.2}, {41.1, 122.1}}));
    EXPECT_NEAR(course.LengthMetres(), 11106 + 8401, 10);
    const double corner = course.LengthMetres() - 8401;
    // In the middle of the eastward leg the chord spans 4 km, 0.047615 degrees of longitude:
    // it sets out 90 - 0.047615 / 2 x sin 41.1 = 89.9843 degrees, to a hundredth 89.98.
    EXPECT_EQ(course.HeadingAt(corner + 4200), 89.98);
    // At the corner it runs from 2 km south to 2 km east of it: north-east, less a little, as
    // the eastward leg bends back south of its first heading.
    EXPECT_NEAR(course.HeadingAt(corner), 45.0, 0.1);
    // 2.5 km before the corner the chord still lies on the northward leg.
    EXPECT_EQ(course.HeadingAt(corner - 2500), 0.0);
    // The place there is the corner, within the metre the hand-worked leg is good to.
    EXPECT_NEAR(course.PlaceAt(corner).latitude, 41.1, 1e-5);
    EXPECT_NEAR(course.PlaceAt(corner).longitudeWest, 122.2, 1e-5);
}

// Headings are kept to a hundredth of a degree: a leg a hair west of north reads as north, not
// as 359.99999, which the view would draw turned.
TEST(TrackCourse, HeadingsJustShortOfATurnAreNorth) {
    const TrackCourse course(Track({{41.0, 122.2}, {41.2, 122.2000001}}));
    EXPECT_EQ(course.HeadingAt(course.LengthMetres() / 2), 0.0);
}

// A track that stays on one point has no length and looks north.
TEST(TrackCourse, ATrackThatGoesNowhereLooksNorth) {
    const TrackCourse still(Track({{41.0, 122.2}, {41.0, 122.2}}));
    EXPECT_EQ(still.LengthMetres(), 0.0);
    EXPECT_DOUBLE_EQ(still.PlaceAt(0).latitude, 41.0);
    EXPECT_EQ(still.HeadingAt(0), 0.0);
    const TrackCourse single(Track({{41.0, 122.2}}));
    EXPECT_EQ(single.HeadingAt(0), 0.0);
}

}  // namespace
