// Dialog units become pixels by the dialog font's average character width (a quarter of it per
// horizontal unit) and height (an eighth per vertical unit), rounded to the nearest pixel.

#include <gtest/gtest.h>

#include "win/widgets/internal/DialogUnits.h"

namespace {

struct FontCase {
    const char* name;
    const char* face;
    int pointSize;
    win::DialogBaseUnits units;
};

class DialogFontUnits : public ::testing::TestWithParam<FontCase> {};

// The system font comes in one cell of 12 x 20 pixels, whatever size a template names;
// "MS Sans Serif" 8 points is measured from the plain face at 10 pixels.
TEST_P(DialogFontUnits, MeasuredFromTheStandInFont) {
    const FontCase& c = GetParam();
    EXPECT_EQ(win::BaseUnitsFor(c.face, c.pointSize), c.units);
}

INSTANTIATE_TEST_SUITE_P(Faces, DialogFontUnits,
                         ::testing::Values(FontCase{"NoFont", "", 0, {12, 20}},
                                           FontCase{"System8", "System", 8, {12, 20}},
                                           FontCase{"SystemIsOneSize", "system", 12, {12, 20}},
                                           FontCase{"MsSansSerif8", "MS Sans Serif", 8, {6, 11}}),
                         [](const auto& param) { return std::string(param.param.name); });

struct RectCase {
    const char* name;
    int x, y, cx, cy;
    RECT pixels;
};

class DialogUnitRects : public ::testing::TestWithParam<RectCase> {};

TEST_P(DialogUnitRects, EachEdgeRoundsToTheNearestPixel) {
    const RectCase& c = GetParam();
    // A cell whose vertical unit is no whole number of pixels.
    const win::DialogBaseUnits cell{8, 15};
    EXPECT_EQ(cell.ToPixels(c.x, c.y, c.cx, c.cy), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    EightByFifteenCell, DialogUnitRects,
    ::testing::Values(
        RectCase{"OneCharacterCell", 0, 0, 4, 8, {0, 0, 8, 15}},
        // 1.875 pixels a vertical unit: 1 -> 2, 3 -> 5.625 -> 6, 4 -> 7.5 -> 8 (halves round up).
        RectCase{"SingleUnits", 1, 1, 1, 1, {2, 2, 4, 4}},
        RectCase{"ThreeUnits", 3, 3, 3, 3, {6, 6, 12, 12}},
        RectCase{"HalfPixelRoundsUp", 0, 4, 0, 4, {0, 8, 0, 16}},
        RectCase{"LargeRect", 18, 30, 223, 100, {36, 56, 482, 244}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
