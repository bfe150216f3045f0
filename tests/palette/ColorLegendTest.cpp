// The colour legend: 24 swatches from the bottom up, ticks, 23 right-aligned labels, and the plain
// texture in shading-only mode.

#include <gtest/gtest.h>

#include "ProgramResources.h"
#include "TestColors.h"
#include "gdi/Bitmap.h"
#include "gdi/Diagnostics.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "palette/ColorLegend.h"
#include "palette/Palettes.h"

namespace {

constexpr COLORREF Marker = 0x00ABCDEF;  // what the strip held before

class ColorLegendTest : public ::testing::Test {
protected:
    void SetUp() override {
        win::InstallResources(ProgramResources());
        live = gdi::CountLiveObjects();
        PaletteSelection selection;
        InitPalettes(selection);
        for (int i = 0; i < PaletteSize; ++i)
            CurrentPalette[static_cast<std::size_t>(i)] =
                0x00010000u * static_cast<COLORREF>(i + 1);
        strip = gdi::Bitmap(91, 374, Marker);
        dc = gdi::CreateSurfaceDC(&strip);
    }
    void TearDown() override {
        gdi::ReleaseSurfaceDC(dc);
        ShadingOnlyMode = false;
        EXPECT_EQ(gdi::CountLiveObjects(), live);
        EXPECT_EQ(gdi::MisuseCount(), 0);
    }
    gdi::Bitmap strip;
    HDC dc;
    gdi::LiveObjects live;
};

TEST_F(ColorLegendTest, SwatchesRunFromIndexZeroAtTheBottom) {
    DrawColorLegend(dc, 374);
    for (int i = 0; i < PaletteSize; ++i) {
        const int top = 355 - 15 * i;
        const COLORREF colour = 0x00010000u * static_cast<COLORREF>(i + 1);
        EXPECT_EQ(strip.Pixel(50, top), colors::Black) << "outline of swatch " << i;
        EXPECT_EQ(strip.Pixel(65, top + 7), colour) << "inside of swatch " << i;
        EXPECT_EQ(strip.Pixel(78, top + 13), colour) << "inside of swatch " << i;
        EXPECT_EQ(strip.Pixel(79, top + 7), colors::Black) << "right edge of swatch " << i;
        // The tick from x 45 to 49 one row above the swatch's bottom edge.
        EXPECT_EQ(strip.Pixel(46, top + 14), colors::Black) << "tick of swatch " << i;
    }
    EXPECT_EQ(strip.Pixel(80, 100), Marker) << "nothing right of the swatches";
    EXPECT_EQ(strip.Pixel(65, 9), Marker) << "nothing above the top swatch";
}

TEST_F(ColorLegendTest, LabelsStandRightAlignedBesideTheTicks) {
    DrawColorLegend(dc, 374);
    // Black label pixels left of x 45 near each label's baseline, none at the top swatch.
    for (int k = 0; k < 23; ++k) {
        const int baseline = 358 - 15 * k;
        int ink = 0;
        for (int y = baseline - 10; y <= baseline; ++y)
            for (int x = 10; x < 45; ++x)
                ink += strip.Pixel(x, y) == colors::Black;
        EXPECT_GT(ink, 5) << "label " << k;
    }
    int inkAbove = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 45; ++x)
            inkAbove += strip.Pixel(x, y) == colors::Black;
    EXPECT_EQ(inkAbove, 0) << "the top swatch has no label";
}

TEST_F(ColorLegendTest, ShadingOnlyShowsThePlainTextureInstead) {
    ShadingOnlyMode = true;
    DrawColorLegend(dc, 300);
    EXPECT_EQ(strip.Pixel(0, 0), Marker) << "the texture starts at row 1";
    // Even rows from the top of the 8 x 8 tile (rows 0, 2, 4, 6) alternate grey and white.
    EXPECT_EQ(strip.Pixel(0, 8), colors::LightGrey);
    EXPECT_EQ(strip.Pixel(1, 8), colors::White);
    EXPECT_EQ(strip.Pixel(1, 9), colors::LightGrey);
    EXPECT_EQ(strip.Pixel(65, 201), colors::LightGrey) << "no swatch";
    EXPECT_EQ(strip.Pixel(10, 299), colors::LightGrey);
    EXPECT_EQ(strip.Pixel(10, 300), Marker) << "down to the client height";
}

}  // namespace
