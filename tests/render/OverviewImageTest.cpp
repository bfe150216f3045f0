// The overview image: one pixel per row and pair of columns, markers thickened up and to the left,
// one-band rebuilds that end where a full rebuild would.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "TestColors.h"
#include "render/OverviewImage.h"

namespace render::testing {
namespace {

// Checks the overview image, in which pixel (x, y) stands for grid row y and columns 2x and 2x +
// 1. The fixture creates the image after the base set-up and releases it before the base
// tear-down. A test writes codes to the grid, calls RebuildOverview on the image's surface and
// reads the result through Pixels. A band of -1 redraws everything, while a band number redraws
// that band's pixels with the palette as it is then.
class OverviewTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        image = CreateOverviewImage(HDC{});
    }
    void TearDown() override {
        ReleaseOverviewImage(image);
        RenderTest::TearDown();
    }
    // Refers to the live surface, so a later RebuildOverview changes what it shows; a test that
    // needs an earlier state must copy the bitmap.
    const gdi::Bitmap& Pixels() const { return *gdi::TargetOf(image.surface); }

    OverviewImage image;
};

void FillGrid(std::int16_t code) {
    for (int column = 0; column < GridColumns; ++column)
        for (int row = 0; row < GridRows; ++row)
            PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), code);
}

TEST_F(OverviewTest, AGridOfZeroIsWaterInEitherMode) {
    for (const bool shading : {false, true}) {
        ShadingOnlyMode = shading;
        RebuildOverview(image.surface, -1);
        EXPECT_EQ(Pixels().Pixel(0, 0), colors::DarkBlue);
        EXPECT_EQ(Pixels().Pixel(299, 299), colors::DarkBlue);
        EXPECT_EQ(Pixels().Pixel(150, 17), colors::DarkBlue);
    }
    ShadingOnlyMode = false;
}

TEST_F(OverviewTest, PixelTakesItsEvenColumnsCode) {
    FillGrid(5);
    PutElevation(41, 7, 250);  // odd column: does not count
    PutElevation(42, 7, 100);  // even column of pixel 21
    RebuildOverview(image.surface, -1);
    EXPECT_EQ(Pixels().Pixel(20, 7), CurrentPalette[4]);
    EXPECT_EQ(Pixels().Pixel(21, 7), CurrentPalette[22]);
}

struct MarkerCase {
    const char* name;
    int column;
    int row;
    POINT first;
    POINT second;  // {-1, -1}: none
};

class OverviewMarkers : public OverviewTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(OverviewMarkers, BlackWithThePixelUpAndLeft) {
    const MarkerCase& c = GetParam();
    FillGrid(30);
    PutElevation(static_cast<std::int16_t>(c.column), static_cast<std::int16_t>(c.row), MarkerCode);
    RebuildOverview(image.surface, -1);
    int black = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            black += Pixels().Pixel(x, y) == colors::Black;
    EXPECT_EQ(Pixels().Pixel(c.first.x, c.first.y), colors::Black);
    if (c.second.x >= 0) {
        EXPECT_EQ(Pixels().Pixel(c.second.x, c.second.y), colors::Black);
    }
    EXPECT_EQ(black, c.second.x >= 0 ? 2 : 1);
}

// Halving the column drops the remainder, so 20 and 21 both land on x 10 and thicken to (9, 9).
// For column 1, row 0 the second pixel would be (-1, -1), outside the image, so one black pixel
// remains.
INSTANTIATE_TEST_SUITE_P(Positions, OverviewMarkers,
                         ::testing::Values(MarkerCase{"TopLeft", 1, 0, {0, 0}, {-1, -1}},
                                           MarkerCase{"EvenColumn", 20, 10, {10, 10}, {9, 9}},
                                           MarkerCase{"OddColumn", 21, 10, {10, 10}, {9, 9}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(OverviewTest, OneBandRebuildEndsAsAFullRebuild) {
    // Codes 1 to 120 across the columns, a grey strip and a marker line.
    for (int column = 0; column < GridColumns; ++column)
        for (int row = 0; row < GridRows; ++row)
            PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                         static_cast<std::int16_t>(column / 5 + row % 3));
    for (int row = 0; row < GridRows; ++row) {
        PutElevation(100, static_cast<std::int16_t>(row), GreyCode);
        PutElevation(301, static_cast<std::int16_t>(row), MarkerCode);
    }
    RebuildOverview(image.surface, -1);
    CurrentPalette[5] = 0x00123456;
    RebuildOverview(image.surface, 5);
    const gdi::Bitmap partial = Pixels();
    RebuildOverview(image.surface, -1);
    EXPECT_EQ(partial, Pixels());
    EXPECT_EQ(Pixels().Pixel(50, 0), colors::MidGrey) << "grey strip";
    EXPECT_EQ(Pixels().Pixel(150, 3), colors::Black) << "marker line";
}

TEST_F(OverviewTest, OneBandRebuildTouchesOnlyThatBand) {
    FillGrid(6);  // band 5
    for (int row = 0; row < GridRows; ++row)
        PutElevation(0, static_cast<std::int16_t>(row), 7);
    RebuildOverview(image.surface, -1);
    CurrentPalette[5] = 0x00123456;
    CurrentPalette[6] = 0x00654321;
    RebuildOverview(image.surface, 5);
    EXPECT_EQ(Pixels().Pixel(1, 1), 0x00123456u);
    EXPECT_NE(Pixels().Pixel(0, 1), 0x00654321u) << "band 6 keeps its old colour";
}

}  // namespace
}  // namespace render::testing
