// The control panel's texts and the shared box routine, drawn on a strip-sized surface.

#include <gtest/gtest.h>

#include "TestColors.h"
#include "TextPicture.h"
#include "gdi/Diagnostics.h"
#include "render/Readouts.h"

namespace {

// Draws the readouts on a bare strip bitmap with no window behind it, and compares the result with
// reference pictures. A test fills in a MainWindowState or passes strings, calls one drawing
// routine on the shared surface, and ExpectText renders the same text on its own to count
// differing pixels. Before is the colour the strip starts with, so a pixel that still has it was
// not drawn on. SetUp and TearDown also count the live GDI objects around every test.
constexpr COLORREF Before = 0x00ABCDEF;

// Dark red marks values and options that are on, black marks labels and options that are off: with
// ShowCities at 0, "cities" is expected in Labels.
const TextStyle Values{"System", -16, colors::DarkRed, colors::LightGrey};
const TextStyle Labels{"System", -16, colors::Black, colors::LightGrey};

class ReadoutsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Counted before the surface DC exists, so TearDown has to release that DC before it
        // counts again. An object a drawing routine leaves behind then fails the test.
        live = gdi::CountLiveObjects();
        strip = gdi::Bitmap(91, 300, Before);
        dc = gdi::CreateSurfaceDC(&strip);
    }
    void TearDown() override {
        gdi::ReleaseSurfaceDC(dc);
        EXPECT_EQ(gdi::CountLiveObjects(), live);
    }
    // The strip shows exactly `text` at (x, y) in that style.
    void ExpectText(const std::string& text, const TextStyle& style, int x, int y) {
        const gdi::Bitmap expected = TextPicture(text, style, x, y, 91, 300);
        EXPECT_EQ(TextDifferences(strip, expected, style), 0)
            << "\"" << text << "\" at " << x << "," << y;
    }
    gdi::Bitmap strip;
    HDC dc;
    gdi::LiveObjects live;
    MainWindowState state;
};

TEST_F(ReadoutsTest, LatitudeAndLongitudeOfTheFocusCentre) {
    state.FocusLatitude = 47.5f;
    state.FocusLongitude = 120.0f;
    DrawLatLongReadout(dc, state);
    ExpectText("lat.", Labels, 7, 8);
    ExpectText("long.", Labels, 7, 26);
    ExpectText(" 47.5 ", Values, 42, 8);
    ExpectText("120.0 ", Values, 42, 26);
}

TEST_F(ReadoutsTest, FocusScaleAndOptions) {
    state.FocusWidthMiles = 65;
    state.Exaggeration = 7;
    state.ShowColors = 1;
    state.ShowCities = 0;
    state.AutoScale = 1;
    DrawFocusReadout(dc, state);
    ExpectText("focus area:", Labels, 7, 68);
    ExpectText("  65 x  65", Values, 7, 88);
    ExpectText("scale", Labels, 7, 128);
    ExpectText("  7:1 ", Values, 47, 128);
    ExpectText("colors", Values, 7, 168);
    ExpectText("cities", Labels, 7, 188);
    ExpectText("auto-scale", Values, 7, 208);
}

TEST_F(ReadoutsTest, FocusValueLineIsClearedFirst) {
    state.FocusWidthMiles = 300;
    DrawFocusReadout(dc, state);
    state.FocusWidthMiles = 30;
    DrawFocusReadout(dc, state);
    ExpectText("  30 x  30", Values, 7, 88);
    EXPECT_EQ(strip.Pixel(83, 100), colors::LightGrey) << "nothing of the longer text left";
}

TEST_F(ReadoutsTest, BlankStatusLinesClearToLightGrey) {
    ShowStatus(dc, "updating", "  3D view...");
    ShowStatus(dc, " ", " ");
    for (int y = 248; y < 282; ++y)
        for (int x = 7; x < 84; ++x)
            ASSERT_EQ(strip.Pixel(x, y), colors::LightGrey) << x << "," << y;
    EXPECT_EQ(strip.Pixel(6, 260), Before);
    EXPECT_EQ(strip.Pixel(84, 260), Before);
}

TEST_F(ReadoutsTest, StatusLinesInDarkRed) {
    ShowStatus(dc, "reading in", " new map...");
    ExpectText("reading in", Values, 7, 248);
    ExpectText(" new map...", Values, 7, 266);
}

TEST_F(ReadoutsTest, BoxWithoutFillIsAFrameOnly) {
    DrawBox(dc, colors::Black, 0, 10, 10, 20, 15);
    EXPECT_EQ(strip.Pixel(10, 10), colors::Black);
    EXPECT_EQ(strip.Pixel(19, 14), colors::Black);
    EXPECT_EQ(strip.Pixel(15, 12), Before) << "hollow";
    EXPECT_EQ(strip.Pixel(20, 12), Before) << "right edge excluded";
    DrawBox(dc, colors::Black, colors::White, 30, 30, 40, 40);
    EXPECT_EQ(strip.Pixel(35, 35), colors::White);
    EXPECT_EQ(strip.Pixel(30, 35), colors::Black);
}

}  // namespace
