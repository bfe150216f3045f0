// The view preferences file: "look" and "zoom" lines, each falling back to its default when
// missing or malformed; written whole and read back.

#include <gtest/gtest.h>

#include <fstream>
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
    // West and 4 differ from the defaults, so a read that found nothing could not pass. The second
    // pair then has to replace the first.
    for (const ViewPreferences kept :
         {ViewPreferences{ViewDirection::West, 4}, ViewPreferences{ViewDirection::North, 1}}) {
        ASSERT_TRUE(WriteViewPreferences(kept).ok());
        EXPECT_EQ(ReadViewPreferences(), kept);
    }
    // Looks at the file itself; a first line of "look north" shows that the second write did not
    // append to the first.
    std::ifstream in(ViewPreferencesFileName);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "look north");
}

TEST(ViewPreferencesFile, MissingGivesTheDefaults) {
    TempDirectory directory;
    EXPECT_EQ(ReadViewPreferences(), ViewPreferences{});
}

}  // namespace
