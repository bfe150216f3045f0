// 1-pixel solid lines in copy mode against the per-step rounding of the reference, on lines that
// lie wholly on the surface and on lines the clip cuts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>

#include "GdiTestSupport.h"
#include "gdi/internal/Stroke.h"

namespace gdi::testing {
namespace {

constexpr int Width = 32;
constexpr int Height = 24;

// The picture a red line from a towards b leaves on black within `clip`: the pixel of every step
// by LineMinorReference, the end point left out.
Bitmap ReferenceLine(POINT a, POINT b, const RECT& clip) {
    Bitmap expected(Width, Height, colors::Black);
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t count = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t minorDelta = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    // Only steps whose major coordinate lies near the surface can land on it.
    const std::int64_t majorStart = xMajor ? a.x : a.y;
    const std::int64_t majorSign = xMajor ? sx : sy;
    const std::int64_t near0 = majorSign > 0 ? -1 - majorStart : majorStart - (Width + Height);
    const std::int64_t near1 = majorSign > 0 ? Width + Height - majorStart : majorStart + 1;
    for (std::int64_t t = std::max<std::int64_t>(near0, 0); t < std::min(near1, count); ++t) {
        const std::int64_t major = majorStart + majorSign * t;
        const std::int64_t minor = detail::LineMinorReference(t, minorDelta, count);
        const std::int64_t x = xMajor ? major : a.x + sx * minor;
        const std::int64_t y = xMajor ? a.y + sy * minor : major;
        if (x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom)
            expected.SetPixel(static_cast<int>(x), static_cast<int>(y), colors::Red);
    }
    return expected;
}

struct ThinLineCase {
    const char* name;
    int low;  // end point coordinates are drawn from low .. high
    int high;
    bool clipped;  // a random clip rectangle inside the surface, or the whole surface
};

class ThinLineTest : public SurfaceTest, public ::testing::WithParamInterface<ThinLineCase> {};

TEST_P(ThinLineTest, CopyModeLinesArePaintedAtTheReferencePixels) {
    const ThinLineCase& c = GetParam();
    std::mt19937 random(20240620);
    std::uniform_int_distribution<int> coordinate(c.low, c.high);
    for (int round = 0; round < 3000; ++round) {
        const POINT a{coordinate(random), coordinate(random)};
        POINT b{coordinate(random), coordinate(random)};
        // Diagonals, axis lines and single steps in every direction, besides the random slopes.
        const int shape = static_cast<int>(random() % 8);
        const int sign = random() % 2 == 0 ? 1 : -1;
        if (shape == 0) b = POINT{a.x + (b.y - a.y) * sign, b.y};
        if (shape == 1) b.x = a.x;
        if (shape == 2) b.y = a.y;
        if (shape == 3) b = POINT{a.x + sign * static_cast<int>(random() % 2), a.y + sign};
        RECT clip{0, 0, Width, Height};
        if (c.clipped) {
            clip = RECT{static_cast<int>(random() % 10), static_cast<int>(random() % 8),
                        20 + static_cast<int>(random() % 13), 14 + static_cast<int>(random() % 11)};
        }
        Open(Width, Height, colors::Black);
        SetClipRect(surfaceDc, clip);
        WithTools(CreatePen(PS_SOLID, 1, colors::Red), HBRUSH{GetStockObject(NULL_BRUSH)}, [&] {
            MoveTo(surfaceDc, a.x, a.y);
            LineTo(surfaceDc, b.x, b.y);
        });
        ASSERT_EQ(surfaceBitmap, ReferenceLine(a, b, clip))
            << "round " << round << ": (" << a.x << ", " << a.y << ") to (" << b.x << ", " << b.y
            << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ThinLineTest,
                         ::testing::Values(ThinLineCase{"WhollyOnTheSurface", 0, Height - 1, false},
                                           ThinLineCase{"AcrossTheClip", -20, 50, true},
                                           ThinLineCase{"LongAndCut", -100000, 100000, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gdi::testing
