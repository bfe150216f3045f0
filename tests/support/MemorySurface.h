#pragma once
// A memory DC with a bitmap of its own, made and freed as the program makes its off-screen
// surfaces. Shared by the drawing tests and benchmarks.

#include "gdi/Bitmap.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"

namespace gdi::testing {

class MemorySurface {
public:
    // `compatible` may be the null DC, as for a surface made before any window exists.
    MemorySurface(HDC compatible, int width, int height) {
        dc_ = CreateCompatibleDC(compatible);
        bitmap_ = CreateCompatibleBitmap(compatible, width, height);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~MemorySurface() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    MemorySurface(const MemorySurface&) = delete;
    MemorySurface& operator=(const MemorySurface&) = delete;

    HDC Dc() const { return dc_; }
    Bitmap& Pixels() { return *BitmapOf(bitmap_); }

private:
    HDC dc_;
    HBITMAP bitmap_;
    HBITMAP old_;
};

}  // namespace gdi::testing
