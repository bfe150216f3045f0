// Elevation colours: bands, the palette mode's fixed colours, and shading-only mode's memory of
// the code coloured before.

#include <gtest/gtest.h>

#include <vector>

#include "ProgramReset.h"
#include "TestColors.h"
#include "palette/Palettes.h"
#include "render/ElevationColors.h"

namespace {

// Checks how an elevation code becomes a colour in the two modes that ShadingOnlyMode selects. In
// palette mode a land code picks a CurrentPalette entry through its band, while special codes have
// fixed colours. In shading-only mode a land code is compared with the code of the call before,
// which ShadingPrevious exposes, so the order of ElevationColor calls matters. These settings are
// global, so ResetProgram runs before and after each test.
class ElevationColorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProgram();
        // A palette whose every entry names its own index, so a colour tells its band.
        for (int i = 0; i < PaletteSize; ++i)
            CurrentPalette[static_cast<std::size_t>(i)] =
                0x00010000u * static_cast<COLORREF>(i + 1);
    }
    void TearDown() override { ResetProgram(); }

    static COLORREF Entry(int index) { return 0x00010000u * static_cast<COLORREF>(index + 1); }
};

struct BandCase {
    std::int16_t code;
    std::int16_t band;
};

TEST_F(ElevationColorTest, BandsAndPaletteColours) {
    // The bands widen with height: one code each up to 10, five each up to 50, ten each up to 90,
    // then 91 to 110 share band 22. Code 50 gives 9 + 40 / 5 = 17.
    const std::vector<BandCase> table = {
        {1, 0},   {10, 9},  {11, 10}, {15, 10}, {16, 11},  {50, 17},  {51, 18},
        {60, 18}, {61, 19}, {90, 21}, {91, 22}, {110, 22}, {111, 23}, {251, 23},
    };
    for (const BandCase& c : table) {
        EXPECT_EQ(ElevationBand(c.code), c.band) << "code " << c.code;
        EXPECT_EQ(ElevationColor(c.code), Entry(c.band)) << "code " << c.code;
    }
}

TEST_F(ElevationColorTest, SpecialCodesHaveFixedColoursAndBands) {
    EXPECT_EQ(ElevationColor(0), colors::DarkBlue);
    EXPECT_EQ(ElevationColor(252), colors::DarkBlue);
    EXPECT_EQ(ElevationColor(254), colors::DarkBlue);
    EXPECT_EQ(ElevationColor(253), colors::MidGrey);
    EXPECT_EQ(ElevationColor(255), colors::Black);
    EXPECT_EQ(ElevationBand(0), -1);
    EXPECT_EQ(ElevationBand(252), 23);
    EXPECT_EQ(ElevationBand(254), 23);
    EXPECT_EQ(ElevationBand(255), 23);
    EXPECT_EQ(ElevationBand(253), 44);
    EXPECT_EQ(ShadingPrevious(), 0) << "palette mode leaves the shading memory alone";
}

TEST_F(ElevationColorTest, NegativeCodesTakeTheLowestLandColourAndNoBand) {
    EXPECT_EQ(ElevationColor(-5), Entry(0));
    EXPECT_EQ(ElevationBand(-5), -1);
}

TEST_F(ElevationColorTest, ShadingComparesWithTheCodeBefore) {
    ShadingOnlyMode = true;
    // The memory starts at 0. A rise of 2 or more gives mid grey, a drop of 2 or more white, and a
    // smaller change light grey: 12 to 11 drops by 1, 11 to 9 by 2.
    const std::vector<std::pair<std::int16_t, COLORREF>> run = {
        {10, colors::MidGrey}, {12, colors::MidGrey},  {11, colors::LightGrey},
        {9, colors::White},    {9, colors::LightGrey},
    };
    for (const auto& [code, colour] : run)
        EXPECT_EQ(ElevationColor(code), colour) << "code " << code;
    EXPECT_EQ(ShadingPrevious(), 9);
}

TEST_F(ElevationColorTest, WaterIsWaterAndIsRemembered) {
    ShadingOnlyMode = true;
    ElevationColor(30);
    EXPECT_EQ(ElevationColor(0), colors::DarkBlue);
    EXPECT_EQ(ElevationColor(30), colors::MidGrey) << "compared with the water sample's 0";
    EXPECT_EQ(ElevationColor(252), colors::DarkBlue);
    EXPECT_EQ(ShadingPrevious(), 252);
}

TEST_F(ElevationColorTest, GreyAndMarkerCodesAreJustNumbersWhenShading) {
    ShadingOnlyMode = true;
    ElevationColor(40);
    EXPECT_EQ(ElevationColor(253), colors::MidGrey);
    // White shows that 253 was remembered: 40 is a drop from it, whereas 40 after 40 would be
    // light grey.
    EXPECT_EQ(ElevationColor(40), colors::White);
}

TEST_F(ElevationColorTest, LeavingShadingModeKeepsTheMemory) {
    ShadingOnlyMode = true;
    ElevationColor(77);
    ShadingOnlyMode = false;
    // If this palette-mode call were remembered, 78 would be a rise from 5 and come out mid grey
    // below.
    ElevationColor(5);
    ShadingOnlyMode = true;
    EXPECT_EQ(ShadingPrevious(), 77);
    EXPECT_EQ(ElevationColor(78), colors::LightGrey);
}

}  // namespace
