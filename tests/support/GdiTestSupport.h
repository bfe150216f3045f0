#pragma once
// Small drawing fixtures: a bitmap with a surface DC on it, and pictures of pixels as rows of
// characters, so expected results read as what they show.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestColors.h"
#include "gdi/Bitmap.h"
#include "gdi/Diagnostics.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"

namespace gdi::testing {

// Characters for the colours above; any other colour shows as '?'.
inline char CharOf(COLORREF c) {
    switch (c) {
        case colors::White:
            return '.';
        case colors::Black:
            return '#';
        case colors::Red:
            return 'r';
        case colors::Blue:
            return 'b';
        case colors::LightGrey:
            return 'g';
        default:
            return '?';
    }
}

inline std::vector<std::string> Picture(const Bitmap& bitmap) {
    std::vector<std::string> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::string row;
        for (int x = 0; x < bitmap.Width(); ++x)
            row += CharOf(bitmap.Pixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

// A white bitmap with a surface DC drawing on it; checks that the test deletes what it makes.
class SurfaceTest : public ::testing::Test {
protected:
    void Open(int width, int height, COLORREF fill = colors::White) {
        if (surfaceDc) ReleaseSurfaceDC(surfaceDc);
        surfaceBitmap = Bitmap(width, height, fill);
        surfaceDc = CreateSurfaceDC(&surfaceBitmap);
    }
    void SetUp() override {
        liveBefore = CountLiveObjects();
        Open(8, 8);
    }
    void TearDown() override {
        ReleaseSurfaceDC(surfaceDc);
        EXPECT_EQ(CountLiveObjects(), liveBefore) << "a test left drawing objects behind";
    }

    // Selects a pen and a brush for the duration of `draw`, then restores and deletes them.
    template <class Draw>
    void WithTools(HPEN pen, HBRUSH brush, Draw draw) {
        const HPEN oldPen = SelectObject(surfaceDc, pen);
        const HBRUSH oldBrush = SelectObject(surfaceDc, brush);
        draw();
        SelectObject(surfaceDc, oldPen);
        SelectObject(surfaceDc, oldBrush);
        DeleteObject(pen);
        DeleteObject(brush);
    }

    Bitmap surfaceBitmap;
    HDC surfaceDc;
    LiveObjects liveBefore;
};

}  // namespace gdi::testing
