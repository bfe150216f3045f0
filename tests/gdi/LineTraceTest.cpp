// The stepped line tracer against the per-pixel rounding it steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "gdi/internal/Stroke.h"

namespace gdi::detail {
namespace {

// Lines with random end points are walked by TraceLine, and every pixel it hands back is worked
// out again from its step number alone, so an error that builds up while stepping shows as a
// mismatch. ReferencePixel does that second calculation. The visited steps must follow one another
// without a gap, which lets the test treat them as one range and then ask whether a step outside
// that range would have landed in the area. Three coordinate ranges run the same check.
struct TracedPixel {
    int x;
    int y;
    std::int64_t t;
};

// The pixel at step t of the line by the reference rounding.
POINT ReferencePixel(POINT a, POINT b, std::int64_t t) {
    // Widened before subtracting, so that far-apart end points cannot overflow the coordinate
    // type.
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    // The longer axis moves one pixel per step and the other is rounded from it; equal lengths
    // count x as the longer. From (0, 0) to (2, 5) y leads, so step 3 has y = 3 and x from
    // LineMinorReference(3, 2, 5).
    if (adx >= ady) {
        const std::int64_t minor = LineMinorReference(t, ady, adx);
        return POINT{static_cast<int>(a.x + sx * t), static_cast<int>(a.y + sy * minor)};
    }
    const std::int64_t minor = LineMinorReference(t, adx, ady);
    return POINT{static_cast<int>(a.x + sx * minor), static_cast<int>(a.y + sy * t)};
}

struct LineCase {
    const char* name;
    int low;  // end points are drawn from low .. high
    int high;
};

class LineTrace : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineTrace, SteppedPixelsAreTheReferencePixelsAndNoneInTheAreaIsLost) {
    std::mt19937 random(20240613);
    std::uniform_int_distribution<int> coordinate(GetParam().low, GetParam().high);
    const RECT area{-10, -8, 20, 16};
    const int margin = 1;
    std::vector<TracedPixel> traced;
    for (int round = 0; round < 2000; ++round) {
        const POINT a{coordinate(random), coordinate(random)};
        const POINT b{coordinate(random), coordinate(random)};
        traced.clear();
        TraceLine(a.x, a.y, b.x, b.y, area, margin, [&](int x, int y, std::int64_t t) {
            traced.push_back(TracedPixel{x, y, t});
        });
        for (std::size_t i = 0; i < traced.size(); ++i) {
            const POINT expected = ReferencePixel(a, b, traced[i].t);
            ASSERT_EQ((POINT{traced[i].x, traced[i].y}), expected) << "round " << round;
            if (i > 0) {
                ASSERT_EQ(traced[i].t, traced[i - 1].t + 1) << "round " << round;
            }
        }
        // Every step whose pixel lies in the area is among those visited: on a short line all
        // steps are checked, on a long one the steps either side of the visited ones.
        const std::int64_t steps =
            std::max(std::llabs(std::int64_t{b.x} - a.x), std::llabs(std::int64_t{b.y} - a.y));
        // With nothing visited both bounds are 0, so every step counts as outside and must miss
        // the area.
        const std::int64_t first = traced.empty() ? 0 : traced.front().t;
        const std::int64_t last = traced.empty() ? 0 : traced.back().t + 1;
        std::vector<std::int64_t> outside;
        if (steps <= 1000) {
            for (std::int64_t t = 0; t < steps; ++t) {
                if (t < first || t >= last) outside.push_back(t);
            }
        } else {
            outside = {first - 1, last};
        }
        for (const std::int64_t t : outside) {
            // Drops the neighbours before the start and past the last step; step number `steps` is
            // the end point itself, which is not checked as a lost pixel.
            if (t < 0 || t >= steps) continue;
            const POINT p = ReferencePixel(a, b, t);
            ASSERT_FALSE(area.Contains(p.x, p.y)) << "step " << t << " lost, round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, LineTrace,
                         ::testing::Values(LineCase{"AroundTheArea", -40, 40},
                                           LineCase{"LongAndClipped", -100000, 100000},
                                           LineCase{"NearTheCoordinateLimit", -(1 << 28), 1 << 28}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace gdi::detail
