// The palettes: the built-in tables, start-up, filling the current palette by kind.

#include <gtest/gtest.h>

#include <set>

#include "TestColors.h"
#include "palette/Palettes.h"

namespace {

// InitPalettes puts the selection and the global palettes into their starting state before every
// test, and the tests then read those globals or refill CurrentPalette through FillCurrentPalette.
// The globals outlive a single test, so each one relies on that call rather than on what ran
// before it. Expected colours are COLORREF values, with red in the lowest byte.
class PalettesTest : public ::testing::Test {
protected:
    void SetUp() override { InitPalettes(selection); }
    PaletteSelection selection;
};

TEST_F(PalettesTest, StartUpSelectsHighContrastWithAnUnsetCustomPalette) {
    // These values differ from the starting ones, so the second call has to set them itself.
    selection = {0, 1, 1};
    ShadingOnlyMode = true;
    InitPalettes(selection);
    EXPECT_EQ(selection.UseHighContrast, 1);
    EXPECT_EQ(selection.UseNatural, 0);
    EXPECT_EQ(selection.UseCustom, 0);
    EXPECT_FALSE(ShadingOnlyMode);
    EXPECT_EQ(CurrentPalette, HighContrastPalette());
    for (const COLORREF c : CustomPalette)
        EXPECT_EQ(c, colors::White);
}

TEST_F(PalettesTest, HighContrastEntriesSpreadFromTheFourteenColours) {
    const Palette& p = HighContrastPalette();
    // Pairs, then single entries, then a pair and the top.
    EXPECT_EQ(p[0], 0x00008000u);
    EXPECT_EQ(p[1], 0x00008000u);
    EXPECT_EQ(p[2], colors::Green);
    EXPECT_EQ(p[9], 0x00008080u);
    EXPECT_EQ(p[16], 0x00800080u);
    EXPECT_EQ(p[17], 0x00800080u);
    EXPECT_EQ(p[18], 0x00FF00FFu);
    EXPECT_EQ(p[19], colors::Blue);
    EXPECT_EQ(p[20], colors::MidGrey);
    EXPECT_EQ(p[21], colors::LightGrey);
    EXPECT_EQ(p[22], colors::LightGrey);
    EXPECT_EQ(p[23], colors::White);
    const std::set<COLORREF> used(p.begin(), p.end());
    // Comparing sets checks both directions: no colour from outside the list is used, and none in
    // the list is left out.
    EXPECT_EQ(used, std::set<COLORREF>(HighContrastColors.begin(), HighContrastColors.end()));
}

TEST_F(PalettesTest, NaturalPaletteSamples) {
    const Palette& p = NaturalPalette();
    EXPECT_EQ(p[0], 0x00408000u);
    EXPECT_EQ(p[4], 0x00BFFF00u);
    EXPECT_EQ(p[14], 0x00008020u);
    EXPECT_EQ(p[21], colors::MidGrey);
    EXPECT_EQ(p[23], colors::White);
}

TEST_F(PalettesTest, FillCurrentPaletteByKind) {
    FillCurrentPalette(PaletteKind::Custom);
    for (const COLORREF c : CurrentPalette)
        EXPECT_EQ(c, colors::White) << "an unset custom palette is all white";
    FillCurrentPalette(PaletteKind::Natural);
    EXPECT_EQ(CurrentPalette, NaturalPalette());
    // The order matters: the natural colours are already current, so finding them afterwards shows
    // that this kind replaces nothing.
    FillCurrentPalette(PaletteKind::ShadingOnly);
    EXPECT_EQ(CurrentPalette, NaturalPalette()) << "shading-only keeps the colours";
    // A change to CustomPalette is looked for only after the next fill with the custom kind.
    CustomPalette[7] = 0x00123456;
    FillCurrentPalette(PaletteKind::Custom);
    EXPECT_EQ(CurrentPalette[7], 0x00123456u);
    FillCurrentPalette(PaletteKind::HighContrast);
    EXPECT_EQ(CurrentPalette, HighContrastPalette());
}

}  // namespace
