// The gazetteer's lines: what a place line holds, and every way a line can be refused.

#include <gtest/gtest.h>

#include <string>

#include "CaseName.h"
#include "TempDirectory.h"
#include "terrain/Gazetteer.h"

namespace {

TEST(Gazetteer, ReadsEachFieldOfAPlaceLine) {
    const Gazetteer read = ParseGazetteer(
        "# name\tkind\tlatitude\tlongitude\tpopulation\tfeet\n"
        "\n"
        "Mount Whitney\tpeak\t36.5785\t118.2923\t0\t14505\n"
        "Bend, OR\ttown\t44.07\t121.31\t68945\t0\r\n"
        "Lake Tahoe\tlake\t39.0968\t120.0324\t0\t6225");  // no newline at the end
    ASSERT_EQ(read.places.size(), 3u);
    EXPECT_EQ(read.skippedLines, 0u);
    const Place& whitney = read.places[0];
    EXPECT_EQ(whitney.name, "Mount Whitney");
    EXPECT_EQ(whitney.kind, PlaceKind::Peak);
    EXPECT_DOUBLE_EQ(whitney.latitude, 36.5785);
    EXPECT_DOUBLE_EQ(whitney.longitude, 118.2923);
    EXPECT_EQ(whitney.feet, 14505);
    EXPECT_EQ(read.places[1].name, "Bend, OR");
    EXPECT_EQ(read.places[1].kind, PlaceKind::Town);
    EXPECT_EQ(read.places[1].population, 68945);
    EXPECT_EQ(read.places[2].kind, PlaceKind::Lake);
}

struct BadLine {
    const char* name;
    std::string line;
};

class GazetteerBadLine : public ::testing::TestWithParam<BadLine> {};

// Each line is refused and counted, and the good line after it still read.
TEST_P(GazetteerBadLine, IsSkippedAndCounted) {
    const Gazetteer read =
        ParseGazetteer(GetParam().line + "\nHalf Dome\tpeak\t37.7459\t119.5332\t0\t8839\n");
    EXPECT_EQ(read.skippedLines, 1u);
    ASSERT_EQ(read.places.size(), 1u);
    EXPECT_EQ(read.places[0].name, "Half Dome");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GazetteerBadLine,
    ::testing::Values(BadLine{"FiveFields", "Mount Hood\tpeak\t45.37\t121.70\t0"},
                      BadLine{"SevenFields", "Mount Hood\tpeak\t45.37\t121.70\t0\t11249\tmore"},
                      BadLine{"SpacesForTabs", "Mount Hood peak 45.37 121.70 0 11249"},
                      BadLine{"EmptyName", "\tpeak\t45.37\t121.70\t0\t11249"},
                      BadLine{"NameOf61", std::string(61, 'a') + "\tpeak\t45.37\t121.70\t0\t11249"},
                      BadLine{"ControlCharacter", "Mount\x01Hood\tpeak\t45.37\t121.70\t0\t11249"},
                      BadLine{"NotAscii", "Mont\xC3\xA9\tpeak\t45.37\t121.70\t0\t11249"},
                      BadLine{"BlankAtEnd", "Mount Hood \tpeak\t45.37\t121.70\t0\t11249"},
                      BadLine{"UnknownKind", "Mount Hood\tvolcano\t45.37\t121.70\t0\t11249"},
                      BadLine{"LatitudeNotANumber", "Mount Hood\tpeak\tnorth\t121.70\t0\t11249"},
                      BadLine{"LatitudeAbove90", "Mount Hood\tpeak\t90.5\t121.70\t0\t11249"},
                      BadLine{"LongitudeAbove180", "Mount Hood\tpeak\t45.37\t180.5\t0\t11249"},
                      BadLine{"TrailingText", "Mount Hood\tpeak\t45.37x\t121.70\t0\t11249"},
                      BadLine{"Infinity", "Mount Hood\tpeak\tinf\t121.70\t0\t11249"},
                      BadLine{"DecimalComma", "Mount Hood\tpeak\t45,37\t121.70\t0\t11249"},
                      BadLine{"NegativePopulation", "Mount Hood\tpeak\t45.37\t121.70\t-1\t11249"},
                      BadLine{"PopulationOverflow",
                              "Mount Hood\tpeak\t45.37\t121.70\t99999999999\t11249"},
                      BadLine{"FractionalFeet", "Mount Hood\tpeak\t45.37\t121.70\t0\t11249.5"},
                      BadLine{"FeetAbove30000", "Mount Hood\tpeak\t45.37\t121.70\t0\t30001"},
                      BadLine{"EmptyField", "Mount Hood\tpeak\t\t121.70\t0\t11249"}),
    [](const auto& row) { return CaseName(row.param.name); });

TEST(Gazetteer, KeepsAtMostItsLimitOfPlaces) {
    std::string text;
    const std::string line = "Peak\tpeak\t40\t120\t0\t0\n";
    text.reserve(line.size() * (GazetteerPlaceLimit + 3));
    for (std::size_t i = 0; i < GazetteerPlaceLimit + 3; ++i)
        text += line;
    const Gazetteer read = ParseGazetteer(text);
    EXPECT_EQ(read.places.size(), GazetteerPlaceLimit);
    EXPECT_EQ(read.skippedLines, 3u);
}

TEST(Gazetteer, MissingOrOversizedFileGivesNoPlaces) {
    TempDirectory directory;
    EXPECT_TRUE(ReadGazetteer("places.txt").places.empty());
    std::string large(GazetteerFileLimit + 1, '#');
    TempDirectory::Write("places.txt", std::vector<std::uint8_t>(large.begin(), large.end()));
    EXPECT_TRUE(ReadGazetteer("places.txt").places.empty());
    std::filesystem::remove("places.txt");
    std::filesystem::create_directory("places.txt");
    EXPECT_TRUE(ReadGazetteer("places.txt").places.empty());
}

}  // namespace
