// The main window on the bundled data, as it starts without a settings file: where each panel
// lies and what it shows, the exclusive-or outlines, each display mode after a resize.

#include <gtest/gtest.h>

#include <set>

#include "MainWindowFixture.h"
#include "TestColors.h"
#include "TextPicture.h"
#include "palette/Palettes.h"
#include "win/messaging/Messages.h"
#include "win/widgets/WindowScreen.h"

namespace {

using MainView = MainWindowTest;

// The pixels where two pictures differ.
std::set<std::pair<int, int>> Differences(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    std::set<std::pair<int, int>> diff;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) diff.insert({x, y});
    return diff;
}

// The pixels of a rectangle's outline `width` pixels wide, inside the rectangle.
std::set<std::pair<int, int>> Outline(const RECT& r, int width) {
    std::set<std::pair<int, int>> pixels;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (x < r.left + width || x >= r.right - width || y < r.top + width ||
                y >= r.bottom - width)
                pixels.insert({x, y});
    return pixels;
}

TEST_F(MainView, ReadoutsShowTheDefaultFocus) {
    const TextStyle values{"System", -16, colors::DarkRed, colors::LightGrey};
    for (const auto& [text, x, y] : {std::tuple{" 47.5 ", 42, 8}, std::tuple{"120.0 ", 42, 26},
                                     std::tuple{" 100 x 100", 7, 88}}) {
        const gdi::Bitmap expected = TextPicture(text, values, x, y, 91, 120);
        EXPECT_EQ(TextDifferences(Client(), expected, values), 0) << text;
    }
}

TEST_F(MainView, ControlPanelStandsOnItsPictureWithTheStopButtonSunken) {
    const gdi::Bitmap& c = Client();
    // The sunken boxes of the picture: mid grey along the top, white along the bottom.
    EXPECT_EQ(c.Pixel(30, 6), colors::MidGrey);
    EXPECT_EQ(c.Pixel(30, 46), colors::White);
    // Stop pressed: filled light grey, mid grey along its left and top, white right and bottom.
    EXPECT_EQ(c.Pixel(45, 330), colors::LightGrey);
    EXPECT_EQ(c.Pixel(38, 330), colors::MidGrey);
    EXPECT_EQ(c.Pixel(45, 322), colors::MidGrey);
    EXPECT_EQ(c.Pixel(52, 330), colors::White);
    EXPECT_EQ(c.Pixel(45, 337), colors::White);
    // North raised: white on its two upper edges, mid grey along its base.
    EXPECT_EQ(c.Pixel(40, 310), colors::White);
    EXPECT_EQ(c.Pixel(50, 310), colors::White);
    EXPECT_EQ(c.Pixel(45, 316), colors::MidGrey);
    // South raised: mid grey on its two lower edges, white along its top.
    EXPECT_EQ(c.Pixel(39, 349), colors::MidGrey);
    EXPECT_EQ(c.Pixel(51, 349), colors::MidGrey);
    EXPECT_EQ(c.Pixel(45, 344), colors::White);
}

TEST_F(MainView, TopographicPanelShowsTheSheetInItsFrame) {
    const gdi::Bitmap& c = Client();
    for (int y = 0; y < 125; y += 31) {
        EXPECT_EQ(c.Pixel(91, y), colors::Black) << y;
        EXPECT_EQ(c.Pixel(365, y), colors::Black) << y;
    }
    EXPECT_EQ(c.Pixel(200, 0), colors::Black);
    EXPECT_EQ(c.Pixel(200, 124), colors::Black);
    // The Pacific at 125 W, and land in eastern Washington.
    EXPECT_EQ(c.Pixel(93, 60), colors::DarkBlue);
    EXPECT_NE(c.Pixel(300, 30), colors::DarkBlue);
    EXPECT_NE(c.Pixel(300, 30), colors::White);
}

TEST_F(MainView, FocusFrameIsTheDefaultRectangleByExclusiveOr) {
    const gdi::Bitmap with = Client();
    window->Redraw(RedrawFocusFrame);
    const gdi::Bitmap without = Client();
    EXPECT_EQ(Differences(with, without), Outline({200, 44, 258, 79}, 2));
    window->Redraw(RedrawFocusFrame);
    EXPECT_EQ(Client(), with) << "drawn twice, the panel is as it was";
}

TEST_F(MainView, LocatorMapFramesTheLoadedSheetAtItsCorner) {
    const gdi::Bitmap& c = Client();
    EXPECT_EQ(c.Pixel(366, 0), colors::Red);
    EXPECT_EQ(c.Pixel(402, 12), colors::Red);
    EXPECT_EQ(c.Pixel(380, 24), colors::Red);
    EXPECT_NE(c.Pixel(380, 12), colors::Red) << "hollow frame";
    EXPECT_NE(c.Pixel(403, 12), colors::Red) << "37 pixels wide";
}

TEST_F(MainView, View3DFramedBelowTheMaps) {
    const gdi::Bitmap& c = Client();
    EXPECT_EQ(c.Pixel(91, 200), colors::Black);
    EXPECT_EQ(c.Pixel(586, 200), colors::Black);
    EXPECT_EQ(c.Pixel(300, 125), colors::Black);
    EXPECT_EQ(c.Pixel(300, 373), colors::Black);
    // Above the first profile line (one third down the panel) the view is white.
    EXPECT_EQ(c.Pixel(300, 140), colors::White);
}

TEST_F(MainView, StatusLinesAreBlankAfterTheFirstPaint) {
    for (int y = 248; y < 282; y += 3)
        for (int x = 7; x < 84; x += 3)
            ASSERT_EQ(Client().Pixel(x, y), colors::LightGrey) << x << "," << y;
}

struct ModeCase {
    const char* name;
    std::int16_t expanded3D;
    std::int16_t expandedTopo;
};

class DisplayModes : public MainWindowTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(DisplayModes, PaintAfterAResize) {
    window->Expanded3D = GetParam().expanded3D;
    window->ExpandedTopo = GetParam().expandedTopo;
    window->LayoutPanels();
    InvalidateRect(window->HWindow, nullptr, false);
    win::test::ProcessMessages();
    win::test::ResizeClient(window->HWindow, 700, 450);
    win::test::ProcessMessages();
    const gdi::Bitmap& c = Client();
    ASSERT_EQ(c.Width(), 700);
    // Every mode frames its last panel against the new right and bottom edges.
    EXPECT_EQ(c.Pixel(699, 300), colors::Black);
    EXPECT_EQ(c.Pixel(400, 449), colors::Black);
    EXPECT_EQ(c.Pixel(91, 300), colors::Black);
    if (window->ExpandedTopo) {
        EXPECT_EQ(c.Pixel(65, 200), CurrentPalette[11]) << "the legend in the strip";
        EXPECT_EQ(c.Pixel(93, 200), colors::DarkBlue) << "the Pacific at the map's west edge";
    } else {
        EXPECT_EQ(c.Pixel(45, 330), colors::LightGrey) << "the control panel in the strip";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DisplayModes,
                         ::testing::Values(ModeCase{"Main", 0, 0}, ModeCase{"Expanded3D", 1, 0},
                                           ModeCase{"ExpandedTopo", 0, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainView, CellMarkerByExclusiveOrInTheExpandedMap) {
    window->ExpandedTopo = 1;
    window->LayoutPanels();
    window->CloseUpRow = 120;
    window->CloseUpColumn = 240;
    window->Redraw(RedrawTopoView);
    const gdi::Bitmap with = Client();
    window->Redraw(RedrawCellMarker);
    EXPECT_EQ(Differences(with, Client()), Outline({239, 74, 288, 148}, 1));
    window->Redraw(RedrawCellMarker);
    EXPECT_EQ(Client(), with);
}

TEST_F(MainView, RedrawCodesSkipHiddenPanels) {
    window->Expanded3D = 1;
    window->LayoutPanels();
    const gdi::Bitmap before = Client();
    for (const int code : {1, 4, 5, 6, -1})
        window->Redraw(static_cast<std::int16_t>(code));
    EXPECT_EQ(Client(), before);
}

}  // namespace
