#pragma once
// A rectangle of 16-bit coordinates, as the program keeps its panels and its focus area: left,
// top, right, bottom, right and bottom exclusive. Values that do not fit wrap, as 16-bit fields do.
// It reads as a platform RECT wherever a drawing call takes one.

#include <cstdint>
#include <ostream>

#include "gdi/GdiTypes.h"

struct Rect16 {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    constexpr Rect16() = default;
    constexpr Rect16(int l, int t, int r, int b)
        : left(static_cast<std::int16_t>(l)),
          top(static_cast<std::int16_t>(t)),
          right(static_cast<std::int16_t>(r)),
          bottom(static_cast<std::int16_t>(b)) {}

    constexpr operator RECT() const { return RECT{left, top, right, bottom}; }
    bool operator==(const Rect16&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Rect16& r) {
    return out << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
