// The profile's CSV: the header, signed degrees, metres and feet, the same in every locale.

#include <gtest/gtest.h>

#include <clocale>

#include "paths/ProfileCsv.h"

namespace {

Profile TwoPoints() {
    Profile profile;
    ProfilePoint a;
    a.place = {36.606, 118.063};
    a.groundFeet = 3700.0;
    ProfilePoint b;
    b.distanceMetres = 20744.5283;
    b.place = {36.5785, 118.2923};
    b.groundFeet = 14494.0;
    profile.points = {a, b};
    return profile;
}

TEST(ProfileCsvTest, OneRowAPointWestNegative) {
    // 3,700 ft x 0.3048 = 1,127.76 m; 14,494 ft = 4,417.77 m (4,417.7712).
    EXPECT_EQ(ProfileCsv(TwoPoints()),
              "distance_m,lat,lon,elevation_m,elevation_ft\n"
              "0.000,36.606000,-118.063000,1127.76,3700.0\n"
              "20744.528,36.578500,-118.292300,4417.77,14494.0\n");
}

TEST(ProfileCsvTest, ATracksElevationsInALastColumn) {
    Profile profile = TwoPoints();
    profile.hasTrackElevations = true;
    profile.points[1].trackElevationMetres = 4421.0;
    EXPECT_EQ(ProfileCsv(profile),
              "distance_m,lat,lon,elevation_m,elevation_ft,track_elevation_m\n"
              "0.000,36.606000,-118.063000,1127.76,3700.0,\n"
              "20744.528,36.578500,-118.292300,4417.77,14494.0,4421.00\n");
}

TEST(ProfileCsvTest, ALocaleWithCommasChangesNothing) {
    const std::string before = ProfileCsv(TwoPoints());
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma here";
    const std::string after = ProfileCsv(TwoPoints());
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(after, before);
}

}  // namespace
