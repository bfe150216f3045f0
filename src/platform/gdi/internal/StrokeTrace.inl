// Template body of TraceLine; included by Stroke.h only.

#include <algorithm>
#include <cstdlib>

namespace gdi::detail {

// Steps t of a line along one axis, starting at `start` and moving by `step` (+1 or -1), whose
// coordinate lies in [low, high).
inline void StepRange(std::int64_t start, int step, std::int64_t low, std::int64_t high,
                      std::int64_t count, std::int64_t& first, std::int64_t& last) {
    if (step > 0) {
        first = low - start;
        last = high - start;  // exclusive
    } else {
        first = start - high + 1;
        last = start - low + 1;
    }
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, count);
}

inline std::int64_t LineMinorReference(std::int64_t t, std::int64_t minorDelta,
                                       std::int64_t count) {
    return (2 * t * minorDelta + count) / (2 * count);
}

template <class Visit>
void TraceLine(int x0, int y0, int x1, int y1, const RECT& area, int margin, Visit visit) {
    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const std::int64_t count = xMajor ? adx : ady;  // pixels drawn: the end point is left out
    if (count == 0) return;
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (xMajor) {
        StepRange(x0, sx, std::int64_t{area.left} - margin, std::int64_t{area.right} + margin,
                  count, first, last);
    } else {
        StepRange(y0, sy, std::int64_t{area.top} - margin, std::int64_t{area.bottom} + margin,
                  count, first, last);
    }
    const std::int64_t minorDelta = xMajor ? ady : adx;
    if (first >= last) return;
    // The minor coordinate of step t is LineMinorReference(t, minorDelta, count): kept as the
    // quotient and remainder of its fraction and stepped without dividing.
    const std::int64_t d = 2 * count;
    const std::int64_t start = 2 * first * minorDelta + count;
    std::int64_t minor = start / d;
    std::int64_t remainder = start % d;
    const std::int64_t minorStep = 2 * minorDelta / d;
    const std::int64_t remainderStep = 2 * minorDelta % d;
    for (std::int64_t t = first; t < last; ++t) {
        const std::int64_t x = xMajor ? x0 + sx * t : x0 + sx * minor;
        const std::int64_t y = xMajor ? y0 + sy * minor : y0 + sy * t;
        visit(static_cast<int>(x), static_cast<int>(y), t);
        minor += minorStep;
        remainder += remainderStep;
        if (remainder >= d) {
            remainder -= d;
            ++minor;
        }
    }
}

}  // namespace gdi::detail
