// Dialog units become pixels by the dialog font's average character width (a quarter of it per
// horizontal unit) and height (an eighth per vertical unit), rounded to the nearest pixel.

#include <gtest/gtest.h>

#include "win/DialogUnits.h"

namespace {

struct FontCase {
    const char* name;
    const char* face;
    int pointSize;
    win::DialogBaseUnits units;
};

class DialogFontUnits : public ::testing::TestWithParam<FontCase> {};

// The system font's stand-in, DejaVu Sans Condensed Bold at 13 pixels, averages 8 pixels a
// letter in a 15-pixel cell; "MS Sans Serif" 8 points is the plain face at 10 pixels.
TEST_P(DialogFontUnits, MeasuredFromTheStandInFont) {
    const FontCase& c = GetParam();
    EXPECT_EQ(win::BaseUnitsFor(c.face, c.pointSize), c.units);
}

INSTANTIATE_TEST_SUITE_P(Faces, DialogFontUnits,
                         ::testing::Values(FontCase{"NoFont", "", 0, {8, 15}},
                                           FontCase{"System8", "System", 8, {8, 15}},
                                           FontCase{"SystemIsOneSize", "system", 12, {8, 15}},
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
    const win::DialogBaseUnits system{8, 15};
    EXPECT_EQ(system.ToPixels(c.x, c.y, c.cx, c.cy), c.pixels);
}

INSTANTIATE_TEST_SUITE_P(
    SystemFont, DialogUnitRects,
    ::testing::Values(
        RectCase{"OneCharacterCell", 0, 0, 4, 8, {0, 0, 8, 15}},
        // 1.875 pixels a vertical unit: 1 -> 2, 3 -> 5.625 -> 6, 4 -> 7.5 -> 8 (halves round up).
        RectCase{"SingleUnits", 1, 1, 1, 1, {2, 2, 4, 4}},
        RectCase{"ThreeUnits", 3, 3, 3, 3, {6, 6, 12, 12}},
        RectCase{"HalfPixelRoundsUp", 0, 4, 0, 4, {0, 8, 0, 16}},
        // The colour editor: 223 x 100 units at 18, 30.
        RectCase{"ColorEditor", 18, 30, 223, 100, {36, 56, 482, 244}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
