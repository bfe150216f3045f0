#pragma once
// One drawing call's view of a device context: shapes hand it horizontal spans of pen, brush or
// background ink, and it clips them and combines them with the target.
//
// Copy mode writes each span at once, so a shape must give its brush spans before its pen spans.
// Exclusive-or mode records which ink each pixel gets (a later span wins) and applies the
// record in finish(), so every pixel is changed at most once per call however often the shape
// covers it.

#include <cstdint>
#include <vector>

#include "Bitmap.h"
#include "GdiTypes.h"
#include "Objects.h"

namespace gdi::detail {

enum class Ink : std::uint8_t { None = 0, Brush, Pen, Gap };

class Canvas {
public:
    // `bounds`: the area the shape can reach, already clipped to the DC's drawable area.
    Canvas(const DeviceContext& dc, const RECT& bounds);

    bool empty() const { return bounds_.IsEmpty(); }
    const RECT& bounds() const { return bounds_; }

    // Paints pixels x0 .. x1 - 1 of row y.
    void span(int y, int x0, int x1, Ink ink) {
        if (y < bounds_.top || y >= bounds_.bottom) return;
        if (x0 < bounds_.left) x0 = bounds_.left;
        if (x1 > bounds_.right) x1 = bounds_.right;
        if (x0 >= x1) return;
        if (xor_) {
            record(y, x0, x1, ink);
        } else {
            write(y, x0, x1, ink);
        }
    }

    void finish();

private:
    void write(int y, int x0, int x1, Ink ink);
    void record(int y, int x0, int x1, Ink ink);
    COLORREF colorOf(Ink ink, int x, int y) const;

    Bitmap& target_;
    RECT bounds_;
    bool xor_;
    const Pen* pen_;
    const Brush* brush_;
    COLORREF background_;
    std::vector<Ink> mask_;  // exclusive-or mode: one entry per pixel of bounds_
};

}  // namespace gdi::detail
