// The viewshed's observer height kept beside the settings file: an "observer-height" line,
// written only when the height is not the usual 2 m, read the same in every locale.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "TempDirectory.h"
#include "view/ViewPreferences.h"

namespace {

struct HeightCase {
    const char* name;
    const char* text;
    double metres;
};

class ObserverHeightLine : public ::testing::TestWithParam<HeightCase> {};

TEST_P(ObserverHeightLine, IsReadWhenItIsAHeight) {
    EXPECT_EQ(ParseViewPreferences(GetParam().text).observerMetres, GetParam().metres);
}

INSTANTIATE_TEST_SUITE_P(Texts, ObserverHeightLine,
                         ::testing::Values(HeightCase{"Missing", "look east\nzoom 2\n", 2},
                                           HeightCase{"Whole", "observer-height 10\n", 10},
                                           HeightCase{"Decimal", "zoom 2\nobserver-height 10.5\n",
                                                      10.5},
                                           HeightCase{"DecimalComma", "observer-height 1,5\n", 1.5},
                                           HeightCase{"Ground", "observer-height 0\n", 0},
                                           HeightCase{"Highest", "observer-height 10000\n", 10000},
                                           HeightCase{"TooHigh", "observer-height 10000.5\n", 2},
                                           HeightCase{"Negative", "observer-height -1\n", 2},
                                           HeightCase{"NotANumber", "observer-height tall\n", 2},
                                           HeightCase{"Trailing", "observer-height 3m\n", 2},
                                           HeightCase{"NotFinite", "observer-height nan\n", 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(ObserverHeightFile, TheUsualHeightAddsNoLine) {
    EXPECT_EQ(FormatViewPreferences(ViewPreferences{}), "look north\nzoom 1\n");
    ViewPreferences raised;
    raised.observerMetres = 10.5;
    EXPECT_EQ(FormatViewPreferences(raised), "look north\nzoom 1\nobserver-height 10.5\n");
}

TEST(ObserverHeightFile, KeepingItLeavesTheOtherChoices) {
    TempDirectory directory;
    ASSERT_TRUE(KeepZoom(3).Ok());
    ASSERT_TRUE(KeepLook(ViewDirection::South).Ok());
    ASSERT_TRUE(KeepObserverHeight(25).Ok());
    const ViewPreferences read = ReadViewPreferences();
    EXPECT_EQ(read.zoom, 3);
    EXPECT_EQ(read.look, ViewDirection::South);
    EXPECT_EQ(read.observerMetres, 25);
    ASSERT_TRUE(KeepObserverHeight(2).Ok());
    EXPECT_EQ(ReadViewPreferences().observerMetres, 2);
}

// Every line the file keeps, written and read back together: none takes another's place.
TEST(ObserverHeightFile, StandsWithTheHeadingAndTheRelief) {
    const char* const text =
        "look east\nzoom 2\nheading 105.00\nhillshade on\ncontours 500\nobserver-height 10.5\n";
    const ViewPreferences read = ParseViewPreferences(text);
    EXPECT_EQ(read.look, ViewDirection::East);
    EXPECT_EQ(read.turn, 15.0);
    EXPECT_EQ(read.zoom, 2);
    EXPECT_TRUE(read.hillshade);
    EXPECT_EQ(read.contourFeet, 500);
    EXPECT_EQ(read.observerMetres, 10.5);
    EXPECT_EQ(FormatViewPreferences(read), text);

    TempDirectory directory;
    ASSERT_TRUE(KeepHeading({ViewDirection::South, 30.0}).Ok());
    ASSERT_TRUE(KeepContourInterval(1000).Ok());
    ASSERT_TRUE(KeepObserverHeight(25).Ok());
    ASSERT_TRUE(KeepHillshade(true).Ok());
    const ViewPreferences kept = ReadViewPreferences();
    EXPECT_EQ(kept.look, ViewDirection::South);
    EXPECT_EQ(kept.turn, 30.0);
    EXPECT_TRUE(kept.hillshade);
    EXPECT_EQ(kept.contourFeet, 1000);
    EXPECT_EQ(kept.observerMetres, 25);
}

TEST(ObserverHeightFile, TypedHeightsReadAlikeInACommaLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "de_DE.utf8") == nullptr)
        GTEST_SKIP() << "no German locale here";
    EXPECT_EQ(ObserverMetresNumber("2.5"), 2.5);
    EXPECT_EQ(ObserverMetresNumber("2,5"), 2.5);
    ViewPreferences raised;
    raised.observerMetres = 2.5;
    EXPECT_EQ(FormatViewPreferences(raised), "look north\nzoom 1\nobserver-height 2.5\n");
    std::setlocale(LC_NUMERIC, before.c_str());
}

}  // namespace
