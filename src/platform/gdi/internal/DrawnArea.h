#pragma once
// The part of a window's surface that drawing through one device context has changed, kept as a
// few rectangles so that the window layer shows again only what changed. Platform-internal.

#include <array>
#include <cstdint>
#include <vector>

#include "gdi/GdiTypes.h"

namespace gdi::detail {

class DrawnArea {
public:
    // At most this many rectangles: a DC drawing all over its surface ends with a few boxes
    // around what it drew, not a list as long as its calls.
    static constexpr std::size_t MaxRects = 16;

    // Adds what one drawing call could reach (already clipped to the surface).
    void Add(const RECT& area);
    // Rectangles that together hold every pixel added; they may overlap.
    std::vector<RECT> Rects() const { return {rects_.begin(), rects_.begin() + count_}; }

private:
    std::array<RECT, MaxRects> rects_{};
    std::size_t count_ = 0;
};

}  // namespace gdi::detail
