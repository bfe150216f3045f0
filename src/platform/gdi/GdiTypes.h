#pragma once
// Value types shared by the drawing stand-in and its callers.

#include <cstdint>

using COLORREF = std::uint32_t;  // 0x00BBGGRR

constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

struct POINT {
    int x = 0;
    int y = 0;
    bool operator==(const POINT&) const = default;
};

// Right and bottom are exclusive: a rectangle holds the pixels left <= x < right and
// top <= y < bottom, and is empty when right <= left or bottom <= top.
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const RECT&) const = default;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    // Every pixel of `inner` is one of this rectangle's (an empty `inner` counts when its corners
    // lie inside the bounds).
    bool Contains(const RECT& inner) const {
        return inner.left >= left && inner.top >= top && inner.right <= right &&
               inner.bottom <= bottom;
    }
    bool Overlaps(const RECT& other) const { return !Intersect(other).IsEmpty(); }
    // The common pixels; may come out empty (right <= left or bottom <= top).
    RECT Intersect(const RECT& other) const {
        return RECT{left > other.left ? left : other.left, top > other.top ? top : other.top,
                    right < other.right ? right : other.right,
                    bottom < other.bottom ? bottom : other.bottom};
    }
    // The smallest rectangle holding both.
    RECT Union(const RECT& other) const {
        return RECT{left < other.left ? left : other.left, top < other.top ? top : other.top,
                    right > other.right ? right : other.right,
                    bottom > other.bottom ? bottom : other.bottom};
    }
};
