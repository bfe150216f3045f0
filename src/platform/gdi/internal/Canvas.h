#pragma once
// One drawing call's view of a device context: shapes hand it horizontal spans of pen, brush or
// background ink, and it clips them and combines them with the target.
//
// Copy mode writes each span at once, so a shape must give its brush spans before its pen spans.
// Exclusive-or mode records which ink each pixel gets (a later span wins) and applies the
// record in Finish(), so every pixel is changed at most once per call however often the shape
// covers it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Objects.h"
#include "PixelFill.h"
#include "gdi/Bitmap.h"
#include "gdi/GdiTypes.h"

namespace gdi::detail {

enum class Ink : std::uint8_t { None = 0, Brush, Pen, Gap };

class Canvas {
public:
    // `bounds`: the area the shape can reach, already clipped to the DC's drawable area.
    Canvas(const DeviceContext& dc, const RECT& bounds);

    bool empty() const { return bounds_.IsEmpty(); }
    const RECT& Bounds() const { return bounds_; }

    // Paints pixels x0 .. x1 - 1 of row y.
    void FillSpan(int y, int x0, int x1, Ink ink) {
        if (y < bounds_.top || y >= bounds_.bottom) return;
        if (x0 < bounds_.left) x0 = bounds_.left;
        if (x1 > bounds_.right) x1 = bounds_.right;
        if (x0 >= x1) return;
        if (xor_) {
            Record(y, x0, x1, ink);
        } else {
            Write(y, x0, x1, ink);
        }
    }

    // Paints pixels x0 .. x1 - 1 of rows y0 .. y1 - 1, clipped once.
    void FillBand(int y0, int y1, int x0, int x1, Ink ink) {
        if (y0 < bounds_.top) y0 = bounds_.top;
        if (y1 > bounds_.bottom) y1 = bounds_.bottom;
        if (x0 < bounds_.left) x0 = bounds_.left;
        if (x1 > bounds_.right) x1 = bounds_.right;
        if (x0 >= x1 || y0 >= y1) return;
        if (xor_ || (ink == Ink::Brush && patterned_)) {
            for (int y = y0; y < y1; ++y)
                FillSpan(y, x0, x1, ink);
            return;
        }
        FillRows(target_.Scanline(y0) + x0, target_.Pitch(), y1 - y0, x1 - x0,
                 solid_[static_cast<std::size_t>(ink)]);
    }

    // Copy mode: pixels are written as they come (exclusive-or mode records them).
    bool Copies() const { return !xor_; }

    // Copy mode: the pen pixels of a 1-pixel line from a towards b that lie in the bounds, the
    // same pixels as TraceLine's steps plotted by Dot(), written by stepping along the rows.
    void ThinLine(POINT a, POINT b);

    // One pixel of pen or gap ink (inks of one colour): FillSpan(y, x, x + 1, ink), cheaper.
    void Dot(int x, int y, Ink ink) {
        if (!bounds_.Contains(x, y)) return;
        if (xor_) {
            Record(y, x, x + 1, ink);
        } else {
            target_.Scanline(y)[x] = solid_[static_cast<std::size_t>(ink)];
        }
    }

    void Finish();

private:
    // Copy mode: solid inks fill at once, a pattern brush pixel by pixel.
    void Write(int y, int x0, int x1, Ink ink) {
        COLORREF* row = target_.Scanline(y);
        if (ink == Ink::Brush && patterned_) {
            WritePattern(row, y, x0, x1);
            return;
        }
        FillPixels(row + x0, x1 - x0, solid_[static_cast<std::size_t>(ink)]);
    }
    void WritePattern(COLORREF* row, int y, int x0, int x1);
    void Record(int y, int x0, int x1, Ink ink);
    COLORREF ColorOf(Ink ink, int x, int y) const;

    Bitmap& target_;
    RECT bounds_;
    bool xor_;
    const Pen* pen_;
    const Brush* brush_;
    COLORREF background_;
    bool patterned_;                 // the brush is a pattern brush
    std::array<COLORREF, 4> solid_;  // indexed by Ink: none, brush (when solid), pen, gap
    std::vector<Ink> mask_;          // exclusive-or mode: one entry per pixel of bounds_
};

}  // namespace gdi::detail
