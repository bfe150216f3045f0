// Positions and numbers typed on the tools' command lines: "LAT,LON" in degrees north and west,
// read alike in every locale.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "NumberText.h"
#include "TypedPosition.h"

namespace {

using orovia::tools::ParseNumber;
using orovia::tools::ParseTypedPosition;

struct PositionCase {
    const char* name;
    const char* text;
    bool read;
    double latitude, longitudeWest;
    const char* error;
};

class TypedPositions : public ::testing::TestWithParam<PositionCase> {};

TEST_P(TypedPositions, AreReadOrRefusedWithTheReason) {
    const PositionCase& c = GetParam();
    const auto reading = ParseTypedPosition("--viewshed", c.text);
    ASSERT_EQ(reading.position.has_value(), c.read) << reading.error;
    if (c.read) {
        EXPECT_EQ(reading.position->latitude, c.latitude);
        EXPECT_EQ(reading.position->longitudeWest, c.longitudeWest);
    } else {
        EXPECT_EQ(reading.error, c.error);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TypedPositions,
    ::testing::Values(
        PositionCase{"Whitney", "36.5785,118.2923", true, 36.5785, 118.2923, ""},
        PositionCase{"Whole", "40,120", true, 40, 120, ""},
        PositionCase{"PlusSign", "+36.5,+118", true, 36.5, 118, ""},
        PositionCase{"Exponent", "3.65e1,1.18e2", false, 0, 0,
                     "--viewshed: 3.65e1,1.18e2 is not LAT,LON (e.g. 36.5785,118.2923)"},
        PositionCase{"WestSigned", "36.5,-118", false, 0, 0,
                     "--viewshed: longitudes are degrees west, without a sign (118.29, not "
                     "-118.29)"},
        PositionCase{"NoComma", "36.5 118", false, 0, 0,
                     "--viewshed: 36.5 118 is not LAT,LON (e.g. 36.5785,118.2923)"},
        PositionCase{"DecimalCommas", "36,5,118,3", false, 0, 0,
                     "--viewshed: 36,5,118,3 is not LAT,LON (e.g. 36.5785,118.2923)"},
        PositionCase{"Spaces", "36.5, 118", false, 0, 0,
                     "--viewshed: 36.5, 118 is not LAT,LON (e.g. 36.5785,118.2923)"},
        PositionCase{"Empty", ",", false, 0, 0,
                     "--viewshed: , is not LAT,LON (e.g. 36.5785,118.2923)"},
        PositionCase{"PastThePole", "91,118", false, 0, 0,
                     "--viewshed: 91,118 is no place on the earth"},
        PositionCase{"NotFinite", "inf,118", false, 0, 0,
                     "--viewshed: inf,118 is not LAT,LON (e.g. 36.5785,118.2923)"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(TypedNumbers, ReadAlikeInACommaLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "de_DE.utf8") == nullptr)
        GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(ParseNumber("2.5"), 2.5);
    EXPECT_FALSE(ParseNumber("2,5").has_value());
    const auto reading = ParseTypedPosition("--viewshed", "36.5785,118.2923");
    ASSERT_TRUE(reading.position.has_value());
    EXPECT_EQ(reading.position->latitude, 36.5785);
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(TypedNumbers, AreTheWholeTextAndFinite) {
    EXPECT_EQ(ParseNumber("-0.5"), -0.5);
    EXPECT_FALSE(ParseNumber("").has_value());
    EXPECT_FALSE(ParseNumber("2m").has_value());
    EXPECT_FALSE(ParseNumber(" 2").has_value());
    EXPECT_FALSE(ParseNumber("+-2").has_value());
    EXPECT_FALSE(ParseNumber("1e999").has_value());
    EXPECT_FALSE(ParseNumber("nan").has_value());
}

}  // namespace
