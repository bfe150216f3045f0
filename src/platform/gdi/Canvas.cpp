#include "Canvas.h"

#include <algorithm>

namespace gdi::detail {

Canvas::Canvas(const DeviceContext& dc, const RECT& bounds)
    : target_(*dc.target),
      bounds_(bounds.Intersect(dc.drawableArea())),
      xor_(dc.rop2 == R2_XORPEN),
      pen_(dc.penObject),
      brush_(dc.brushObject),
      background_(dc.bkColor) {
    if (xor_ && !empty()) {
        mask_.assign(
            static_cast<std::size_t>(bounds_.Width()) * static_cast<std::size_t>(bounds_.Height()),
            Ink::None);
    }
}

COLORREF Canvas::colorOf(Ink ink, int x, int y) const {
    switch (ink) {
        case Ink::Pen:
            return pen_->color;
        case Ink::Gap:
            return background_;
        case Ink::Brush:
            return brush_->colorAt(x, y);
        case Ink::None:
            break;
    }
    return 0;
}

void Canvas::write(int y, int x0, int x1, Ink ink) {
    COLORREF* row = target_.scanline(y);
    if (ink == Ink::Brush && brush_->style == Brush::Style::Pattern) {
        for (int x = x0; x < x1; ++x)
            row[x] = brush_->colorAt(x, y);
        return;
    }
    std::fill(row + x0, row + x1, colorOf(ink, x0, y));
}

void Canvas::record(int y, int x0, int x1, Ink ink) {
    const std::size_t offset =
        static_cast<std::size_t>(y - bounds_.top) * static_cast<std::size_t>(bounds_.Width()) +
        static_cast<std::size_t>(x0 - bounds_.left);
    std::fill_n(mask_.begin() + static_cast<std::ptrdiff_t>(offset), x1 - x0, ink);
}

void Canvas::finish() {
    if (!xor_ || empty()) return;
    const int width = bounds_.Width();
    for (int y = bounds_.top; y < bounds_.bottom; ++y) {
        const Ink* marks = mask_.data() + static_cast<std::size_t>(y - bounds_.top) *
                                              static_cast<std::size_t>(width);
        COLORREF* row = target_.scanline(y);
        for (int i = 0; i < width; ++i) {
            if (marks[i] != Ink::None) {
                const int x = bounds_.left + i;
                row[x] ^= colorOf(marks[i], x, y);
            }
        }
    }
}

}  // namespace gdi::detail
