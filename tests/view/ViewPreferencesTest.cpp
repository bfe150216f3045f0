// The view preferences file: "look" and "zoom" lines, each falling back to its default when
// missing or malformed; written whole and read back.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempDirectory.h"
#include "view/ViewPreferences.h"

namespace {

// A row always states both results, including the default for a line its text leaves out.
struct ParseCase {
    const char* name;
    const char* text;
    ViewDirection look;
    int zoom;
};

class Parsing : public ::testing::TestWithParam<ParseCase> {};

// Parsing works on text alone, so no file or directory is needed here. Both fields are checked in
// each row, which shows that a bad line does not spoil the good one beside it.
TEST_P(Parsing, TakesWhatIsWellFormedAndDefaultsTheRest) {
    const ParseCase& c = GetParam();
    const ViewPreferences read = ParseViewPreferences(c.text);
    EXPECT_EQ(read.look, c.look);
    EXPECT_EQ(read.zoom, c.zoom);
}

// A bad value gives the default and is not pulled to the nearest limit: zoom 5 reads as 1, not 4.
// A number must fill the rest of its line, so "2x" is not taken as 2. The order of the lines is
// free.
INSTANTIATE_TEST_SUITE_P(
    Texts, Parsing,
    ::testing::Values(
        ParseCase{"Empty", "", ViewDirection::North, 1},
        ParseCase{"Both", "look east\nzoom 3\n", ViewDirection::East, 3},
        ParseCase{"WindowsLineEnds", "zoom 2\r\nlook west\r\n", ViewDirection::West, 2},
        ParseCase{"NoFinalLineEnd", "look south", ViewDirection::South, 1},
        ParseCase{"UnknownDirection", "look up\nzoom 2\n", ViewDirection::North, 2},
        ParseCase{"CapitalisedDirection", "look East\n", ViewDirection::North, 1},
        ParseCase{"ZoomTooLarge", "look south\nzoom 5\n", ViewDirection::South, 1},
        ParseCase{"ZoomZero", "zoom 0\n", ViewDirection::North, 1},
        ParseCase{"ZoomNotANumber", "zoom 2x\n", ViewDirection::North, 1},
        ParseCase{"UnknownLinesIgnored", "colour red\nlook east\n", ViewDirection::East, 1},
        ParseCase{"Binary", "\x01\x02\xff\xfe", ViewDirection::North, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ViewPreferencesFile, WritesWhatItReadsBack) {
    TempDirectory directory;
    for (const ViewPreferences kept :
         {ViewPreferences{ViewDirection::West, 4}, ViewPreferences{ViewDirection::North, 1}}) {
        ASSERT_TRUE(WriteViewPreferences(kept).Ok());
        EXPECT_EQ(ReadViewPreferences(), kept);
    }
    std::ifstream in(ViewPreferencesFileName);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "look north");
}

struct ReliefCase {
    const char* name;
    const char* text;
    bool hillshade;
    int contourFeet;
};

class ReliefParsing : public ::testing::TestWithParam<ReliefCase> {};

TEST_P(ReliefParsing, TakesAnOfferedChoiceAndLeavesTheRestOff) {
    const ReliefCase& c = GetParam();
    const ViewPreferences read = ParseViewPreferences(c.text);
    EXPECT_EQ(read.hillshade, c.hillshade);
    EXPECT_EQ(read.contourFeet, c.contourFeet);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReliefParsing,
    ::testing::Values(ReliefCase{"Neither", "look east\nzoom 3\n", false, 0},
                      ReliefCase{"Both", "hillshade on\ncontours 500\n", true, 500},
                      ReliefCase{"HillshadeOff", "hillshade off\n", false, 0},
                      ReliefCase{"HillshadeMisspelt", "hillshade yes\n", false, 0},
                      ReliefCase{"IntervalNotOffered", "contours 300\n", false, 0},
                      ReliefCase{"IntervalNegative", "contours -500\n", false, 0},
                      ReliefCase{"IntervalWithUnit", "contours 1000ft\n", false, 0},
                      ReliefCase{"LargestInterval", "contours 2000\r\n", false, 2000}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ViewPreferencesFile, KeepsEachReliefChoiceBesideTheOthers) {
    TempDirectory directory;
    ASSERT_TRUE(KeepLook(ViewDirection::East).Ok());
    ASSERT_TRUE(KeepHillshade(true).Ok());
    ASSERT_TRUE(KeepContourInterval(1000).Ok());
    std::ifstream in(ViewPreferencesFileName);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "look east\nzoom 1\nhillshade on\ncontours 1000\n");
    ASSERT_TRUE(KeepHillshade(false).Ok());
    ASSERT_TRUE(KeepContourInterval(0).Ok());
    EXPECT_EQ(ReadViewPreferences(), (ViewPreferences{ViewDirection::East, 1, false, 0}));
}

TEST(ViewPreferencesFile, MissingGivesTheDefaults) {
    TempDirectory directory;
    EXPECT_EQ(ReadViewPreferences(), ViewPreferences{});
}

}  // namespace
