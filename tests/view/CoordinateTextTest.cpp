// Positions typed or pasted as text, in every form the reader takes and some it must refuse.

#include <gtest/gtest.h>

#include <clocale>

#include "CaseName.h"
#include "view/CoordinateText.h"

namespace {

struct CoordinateCase {
    const char* name;
    const char* text;
    CoordinateReading reading;
    double latitude;   // degrees N
    double longitude;  // degrees W
};

constexpr auto Not = CoordinateReading::NotCoordinates;
constexpr auto Off = CoordinateReading::OffTheMap;
constexpr auto On = CoordinateReading::OnTheMap;

// Degrees, minutes and seconds worked out by hand: 34'41" = 34/60 + 41/3600 = 0.578056,
// 17'31" = 0.291944, 34.7' = 0.578333, 17.5' = 0.291667.
const CoordinateCase Cases[] = {
    {"DecimalPair", "36.578 118.292", On, 36.578, 118.292},
    {"CommaAndGisMinus", "36.578, -118.292", On, 36.578, 118.292},
    {"DegreesMinutesSeconds",
     "36\xC2\xB0"
     "34'41\"N 118\xC2\xB0"
     "17'31\"W",
     On, 36.578056, 118.291944},
    {"DegreesAndDecimalMinutes", "36 34.7 N 118 17.5 W", On, 36.578333, 118.291667},
    {"PrimeMarks",
     "36\xC2\xB0"
     "34\xE2\x80\xB2"
     "41\xE2\x80\xB3 N, 118\xC2\xB0"
     "17\xE2\x80\xB2"
     "31\xE2\x80\xB3 W",
     On, 36.578056, 118.291944},
    {"TwoApostrophesForSeconds",
     "36\xC2\xB0"
     "34'41''N 118\xC2\xB0"
     "17'31''W",
     On, 36.578056, 118.291944},
    {"LettersBefore", "N36 34.7 W118 17.5", On, 36.578333, 118.291667},
    {"LongitudeFirstByLetters", "118.292W 36.578N", On, 36.578, 118.292},
    {"LowerCaseLetters", "36.578n 118.292w", On, 36.578, 118.292},
    {"DegreeMarksWithoutLetters", "36\xC2\xB0 118\xC2\xB0", On, 36.0, 118.0},
    {"MinutesWithoutLetters", "36 34.7 118 17.5", On, 36.578333, 118.291667},
    {"WholeDegrees", "40 115.5", On, 40.0, 115.5},
    {"Semicolon", "36.578; 118.292", On, 36.578, 118.292},
    {"BlanksAround", "  36.578   118.292  ", On, 36.578, 118.292},
    {"PlusLatitude", "+36.578 -118.292", On, 36.578, 118.292},
    // The map's edges, as Specify Lat/Long takes them: 105 W itself is off.
    {"NorthWestCorner", "50 125", On, 50.0, 125.0},
    {"EastEdgeIsOff", "40 105", Off, 40.0, 105.0},
    {"JustInsideEastEdge", "30 105.01", On, 30.0, 105.01},
    {"EastLetter", "36.578 N 118.292 E", Off, 36.578, -118.292},
    {"PlusLongitudeIsEast", "36.578, +118.292", Off, 36.578, -118.292},
    {"South", "36.578 S 118.292 W", Off, -36.578, 118.292},
    {"MinusLatitudeIsSouth", "-36.578 118.292", Off, -36.578, 118.292},
    {"NorthOfTheMap", "51 118", Off, 51.0, 118.0},
    {"Empty", "", Not, 0, 0},
    {"OneNumber", "36.578", Not, 0, 0},
    {"ThreeNumbers", "36 34 118", Not, 0, 0},
    {"AName", "Mount Whitney", Not, 0, 0},
    {"NameWithLetterWords", "W Bend", Not, 0, 0},
    {"TrailingWord", "36.578 118.292 east", Not, 0, 0},
    {"MinutesOfSixty", "36 60 N 118 0 W", Not, 0, 0},
    {"SecondsOfSixty", "36 1 60 N 118 0 0 W", Not, 0, 0},
    {"FractionalDegreesBeforeMinutes", "36.5 30 N 118 0 W", Not, 0, 0},
    {"SignedMinutes", "36 -30 N 118 0 W", Not, 0, 0},
    {"SignWithLetter", "-36.578 N 118.292 W", Not, 0, 0},
    {"BothLatitudes", "36 N 37 N", Not, 0, 0},
    {"BothLongitudes", "118 W 119 W", Not, 0, 0},
    {"LatitudeAbove90", "91 118", Not, 0, 0},
    {"LongitudeAbove180", "36 181", Not, 0, 0},
    {"DecimalComma", "36,578 118,292", Not, 0, 0},
    {"TwoPoints", "36.5.7 118", Not, 0, 0},
    {"LonePoint", ". 118", Not, 0, 0},
    {"Exponent", "3.6e1 118", Not, 0, 0},
    {"MarksOutOfOrder", "36' 118\xC2\xB0", Not, 0, 0},
    {"LeadingComma", ", 36 118", Not, 0, 0},
    {"LetterWithoutNumber", "36 118 W N", Not, 0, 0},
};

class CoordinateTextTest : public ::testing::TestWithParam<CoordinateCase> {};

TEST_P(CoordinateTextTest, Reads) {
    const CoordinateCase& c = GetParam();
    const TypedCoordinates read = ReadCoordinates(c.text);
    ASSERT_EQ(read.reading, c.reading) << c.text;
    if (c.reading == Not) return;
    EXPECT_NEAR(read.latitude, c.latitude, 1e-6) << c.text;
    EXPECT_NEAR(read.longitude, c.longitude, 1e-6) << c.text;
}

INSTANTIATE_TEST_SUITE_P(Forms, CoordinateTextTest, ::testing::ValuesIn(Cases),
                         [](const auto& row) { return CaseName(row.param.name); });

// A locale that writes a decimal comma changes nothing.
TEST(CoordinateTextLocale, PointIsTheDecimalSeparatorInEveryLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    const std::string kept = previous ? previous : "C";
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const TypedCoordinates read = ReadCoordinates("36.578 118.292");
    std::setlocale(LC_NUMERIC, kept.c_str());
    if (!german) GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    EXPECT_EQ(read.reading, CoordinateReading::OnTheMap);
    EXPECT_DOUBLE_EQ(read.latitude, 36.578);
}

}  // namespace
