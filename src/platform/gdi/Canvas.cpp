#include "gdi/internal/Canvas.h"

#include <algorithm>
#include <cstdlib>

#include "gdi/internal/Stroke.h"

namespace gdi::detail {

Canvas::Canvas(const DeviceContext& dc, const RECT& bounds)
    : target_(*dc.target),
      bounds_(bounds.Intersect(dc.DrawableArea())),
      xor_(dc.rop2 == R2_XORPEN),
      pen_(dc.penObject),
      brush_(dc.brushObject),
      background_(dc.bkColor),
      patterned_(brush_ != nullptr && brush_->style == Brush::Style::Pattern),
      solid_{0, brush_ != nullptr ? brush_->color : 0, pen_ != nullptr ? pen_->color : 0,
             background_} {
    dc.MarkDrawn(bounds_);
    if (xor_ && !empty()) {
        mask_.assign(
            static_cast<std::size_t>(bounds_.Width()) * static_cast<std::size_t>(bounds_.Height()),
            Ink::None);
    }
}

COLORREF Canvas::ColorOf(Ink ink, int x, int y) const {
    switch (ink) {
        case Ink::Pen:
            return pen_->color;
        case Ink::Gap:
            return background_;
        case Ink::Brush:
            return brush_->ColorAt(x, y);
        case Ink::None:
            break;
    }
    return 0;
}

namespace {

std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {  // d > 0
    const std::int64_t q = n / d;
    return q * d < n ? q + 1 : q;
}

// The steps t whose minor offset LineMinorReference(t, minorDelta, count) lies in [low, high):
// the offset never decreases with t, so they are one run [first, last).
void MinorSteps(std::int64_t minorDelta, std::int64_t count, std::int64_t low, std::int64_t high,
                std::int64_t& first, std::int64_t& last) {
    // offset(t) >= m exactly when 2 t minorDelta >= (2 m - 1) count.
    if (minorDelta == 0) {
        const bool inside = low <= 0 && high > 0;
        first = inside ? 0 : count;
        last = inside ? count : 0;
        return;
    }
    first = CeilDiv((2 * low - 1) * count, 2 * minorDelta);
    last = CeilDiv((2 * high - 1) * count, 2 * minorDelta);
}

// The steps [first, last) of a 1-pixel line whose pixels lie in `bounds`; false when none do.
bool ClippedSteps(POINT a, POINT b, const RECT& bounds, std::int64_t& first, std::int64_t& last) {
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t count = xMajor ? std::llabs(dx) : std::llabs(dy);
    const std::int64_t minorDelta = xMajor ? std::llabs(dy) : std::llabs(dx);
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    // Steps whose major coordinate lies in the bounds, then those whose minor one does.
    StepRange(xMajor ? a.x : a.y, xMajor ? sx : sy, xMajor ? bounds.left : bounds.top,
              xMajor ? bounds.right : bounds.bottom, count, first, last);
    const std::int64_t minorStart = xMajor ? a.y : a.x;
    const std::int64_t low = xMajor ? bounds.top : bounds.left;
    const std::int64_t high = xMajor ? bounds.bottom : bounds.right;
    std::int64_t minorFirst = 0;
    std::int64_t minorLast = 0;
    if ((xMajor ? sy : sx) > 0) {
        MinorSteps(minorDelta, count, low - minorStart, high - minorStart, minorFirst, minorLast);
    } else {
        MinorSteps(minorDelta, count, minorStart - high + 1, minorStart - low + 1, minorFirst,
                   minorLast);
    }
    first = std::max(first, minorFirst);
    last = std::min(last, minorLast);
    return first < last;
}

// Whether every pixel of the line from a towards b lies in `bounds`: they all lie in the box of
// its two ends.
bool WhollyInside(POINT a, POINT b, const RECT& bounds) {
    return std::min(a.x, b.x) >= bounds.left && std::max(a.x, b.x) < bounds.right &&
           std::min(a.y, b.y) >= bounds.top && std::max(a.y, b.y) < bounds.bottom;
}

}  // namespace

void Canvas::ThinLine(POINT a, POINT b) {
    const std::int64_t dx = std::int64_t{b.x} - a.x;
    const std::int64_t dy = std::int64_t{b.y} - a.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t count = xMajor ? std::llabs(dx) : std::llabs(dy);
    if (count == 0 || empty()) return;
    const std::int64_t minorDelta = xMajor ? std::llabs(dy) : std::llabs(dx);
    const std::int64_t d = 2 * count;
    // The minor offset of step t is (2 t minorDelta + count) / d: kept as quotient and
    // remainder from step `first` on, as TraceLine does. A line wholly inside starts at step 0,
    // whose offset is 0 with remainder count, and needs no division at all.
    std::int64_t first = 0;
    std::int64_t last = count;
    std::int64_t minor = 0;
    std::int64_t remainder = count;
    if (!WhollyInside(a, b, bounds_)) {
        if (!ClippedSteps(a, b, bounds_, first, last)) return;
        const std::int64_t start = 2 * first * minorDelta + count;
        minor = start / d;
        remainder = start % d;
    }
    const int sx = dx < 0 ? -1 : 1;
    const int sy = dy < 0 ? -1 : 1;
    const std::int64_t x = xMajor ? a.x + sx * first : a.x + sx * minor;
    const std::int64_t y = xMajor ? a.y + sy * minor : a.y + sy * first;
    const auto pitch = static_cast<std::ptrdiff_t>(target_.Pitch());
    const std::ptrdiff_t majorStep = xMajor ? sx : sy * pitch;
    const std::ptrdiff_t minorStep = xMajor ? sy * pitch : sx;
    // 0 <= minorDelta <= count: the remainder grows by 2 minorDelta <= d a step, so one
    // subtraction of d keeps it below d, and the minor offset moves exactly when it is made.
    // Chosen by conditional moves, not branches: on a slanted line they fall irregularly, and
    // the remainder then waits on three operations a pixel.
    const std::int64_t remainderStep = 2 * minorDelta;
    COLORREF* pixel = target_.Scanline(static_cast<int>(y)) + x;
    const COLORREF color = solid_[static_cast<std::size_t>(Ink::Pen)];
    const std::ptrdiff_t diagonalStep = majorStep + minorStep;
    for (std::int64_t t = first;;) {
        *pixel = color;
        if (++t == last) break;
        remainder += remainderStep;
        const std::int64_t over = remainder - d;
        const bool carry = over >= 0;
        remainder = carry ? over : remainder;
        pixel += carry ? diagonalStep : majorStep;
    }
}

void Canvas::WritePattern(COLORREF* row, int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
        row[x] = brush_->ColorAt(x, y);
}

void Canvas::Record(int y, int x0, int x1, Ink ink) {
    const std::size_t offset =
        static_cast<std::size_t>(y - bounds_.top) * static_cast<std::size_t>(bounds_.Width()) +
        static_cast<std::size_t>(x0 - bounds_.left);
    std::fill_n(mask_.begin() + static_cast<std::ptrdiff_t>(offset), x1 - x0, ink);
}

void Canvas::Finish() {
    if (!xor_ || empty()) return;
    const int width = bounds_.Width();
    for (int y = bounds_.top; y < bounds_.bottom; ++y) {
        const Ink* marks = mask_.data() + static_cast<std::size_t>(y - bounds_.top) *
                                              static_cast<std::size_t>(width);
        COLORREF* row = target_.Scanline(y);
        for (int i = 0; i < width; ++i) {
            if (marks[i] != Ink::None) {
                const int x = bounds_.left + i;
                row[x] ^= ColorOf(marks[i], x, y);
            }
        }
    }
}

}  // namespace gdi::detail
