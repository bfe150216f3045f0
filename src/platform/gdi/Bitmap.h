#pragma once
// A software drawing surface: width x height pixels of 32-bit COLORREF values (0x00BBGGRR).
// The bitmap owns its pixel memory and its pitch; callers reach rows only through scanline().

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GdiTypes.h"

namespace gdi {

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, COLORREF fill = 0)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    COLORREF* scanline(int y) {
        assert(y >= 0 && y < height_);
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    const COLORREF* scanline(int y) const {
        assert(y >= 0 && y < height_);
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }

    COLORREF pixel(int x, int y) const { return contains(x, y) ? scanline(y)[x] : 0; }
    void setPixel(int x, int y, COLORREF c) {
        if (contains(x, y)) scanline(y)[x] = c;
    }

    // Changes the size keeping the pixels of the common area; new pixels take the fill colour.
    void resize(int width, int height, COLORREF fill = 0);

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<COLORREF> pixels_;
};

}  // namespace gdi
