// A heading in degrees as the quarter direction it turns from and the turn beyond it, and the
// "heading" line of the view preferences file beside the "look" line older files have.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "TempDirectory.h"
#include "view/ViewHeading.h"
#include "view/ViewPreferences.h"

namespace {

struct SplitCase {
    const char* name;
    double degrees;
    ViewDirection quarter;
    double turn;
};

class HeadingSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(HeadingSplit, IsAQuarterDirectionAndTheTurnBeyondIt) {
    const SplitCase& c = GetParam();
    const ViewHeading heading = HeadingOf(c.degrees);
    EXPECT_EQ(heading.quarter, c.quarter);
    EXPECT_NEAR(heading.turn, c.turn, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Angles, HeadingSplit,
    ::testing::Values(
        SplitCase{"North", 0, ViewDirection::North, 0},
        SplitCase{"Thirty", 30, ViewDirection::North, 30},
        SplitCase{"East", 90, ViewDirection::East, 0},
        SplitCase{"TwoHundred", 200, ViewDirection::South, 20},
        SplitCase{"JustShortOfATurn", 359.5, ViewDirection::West, 89.5},
        SplitCase{"WholeTurn", 360, ViewDirection::North, 0},
        SplitCase{"NegativeGoesRound", -15, ViewDirection::West, 75},
        SplitCase{"SeveralTurns", 765, ViewDirection::North, 45},
        // fmod leaves -1e-15 + 360, which rounds to 360 itself.
        SplitCase{"TinyNegative", -1e-15, ViewDirection::North, 0},
        SplitCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), ViewDirection::North, 0},
        SplitCase{"Infinite", std::numeric_limits<double>::infinity(), ViewDirection::North, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HeadingDegrees, AreTheQuarterAndTheTurnAdded) {
    EXPECT_EQ(DegreesOf({ViewDirection::South, 20.0}), 200.0);
    EXPECT_EQ(DegreesOf({ViewDirection::West, 0.0}), 270.0);
}

struct HeadingLineCase {
    const char* name;
    const char* text;
    ViewDirection look;
    double turn;
};

class HeadingLine : public ::testing::TestWithParam<HeadingLineCase> {};

TEST_P(HeadingLine, HoldsOverLookWhenWellFormed) {
    const HeadingLineCase& c = GetParam();
    const ViewPreferences read = ParseViewPreferences(c.text);
    EXPECT_EQ(read.look, c.look);
    EXPECT_NEAR(read.turn, c.turn, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HeadingLine,
    ::testing::Values(
        HeadingLineCase{"LookOnly", "look east\nzoom 1\n", ViewDirection::East, 0},
        HeadingLineCase{"HeadingAfterLook", "look south\nzoom 1\nheading 200.00\n",
                        ViewDirection::South, 20},
        HeadingLineCase{"HeadingBeforeLook", "heading 45\nlook west\n", ViewDirection::North, 45},
        HeadingLineCase{"WholeDegrees", "heading 105\n", ViewDirection::East, 15},
        HeadingLineCase{"FullTurnRefused", "look east\nheading 360\n", ViewDirection::East, 0},
        HeadingLineCase{"NegativeRefused", "look east\nheading -10\n", ViewDirection::East, 0},
        HeadingLineCase{"NotANumber", "look east\nheading 4x5\n", ViewDirection::East, 0},
        HeadingLineCase{"Exponent", "look east\nheading 1e2\n", ViewDirection::East, 0},
        HeadingLineCase{"Empty", "look east\nheading \n", ViewDirection::East, 0}),
    [](const auto& param) { return std::string(param.param.name); });

std::string FileText() {
    std::ifstream in(ViewPreferencesFileName);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(HeadingFile, IsWrittenOnlyBetweenTheQuarterDirections) {
    TempDirectory directory;
    ASSERT_TRUE(KeepHeading({ViewDirection::East, 0.0}).Ok());
    EXPECT_EQ(FileText(), "look east\nzoom 1\n") << "as the file has always been";
    ASSERT_TRUE(KeepZoom(2).Ok());
    ASSERT_TRUE(KeepHeading({ViewDirection::South, 22.5}).Ok());
    EXPECT_EQ(FileText(), "look south\nzoom 2\nheading 202.50\n");
    const ViewPreferences read = ReadViewPreferences();
    EXPECT_EQ(read.look, ViewDirection::South);
    EXPECT_EQ(read.turn, 22.5);
    EXPECT_EQ(read.zoom, 2);
    // A quarter turn afterwards takes the heading line away again.
    ASSERT_TRUE(KeepLook(ViewDirection::West).Ok());
    EXPECT_EQ(FileText(), "look west\nzoom 2\n");
}

TEST(HeadingFile, RoundsToHundredthsWithoutReachingAWholeTurn) {
    TempDirectory directory;
    ASSERT_TRUE(KeepHeading({ViewDirection::West, 89.999}).Ok());
    EXPECT_EQ(FileText(), "look west\nzoom 1\nheading 0.00\n");
    EXPECT_EQ(ReadViewPreferences().look, ViewDirection::North);
}

}  // namespace
