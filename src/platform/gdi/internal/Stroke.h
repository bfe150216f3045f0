#pragma once
// Pen strokes: lines traced pixel by pixel, with the pen's width and dash pattern.

#include <cstdint>

#include "Canvas.h"
#include "Objects.h"
#include "gdi/GdiTypes.h"

namespace gdi::detail {

// A pen in use for one call. The dash pattern runs on from one line of the call to the next.
class Stroke {
public:
    Stroke(Canvas& canvas, const DeviceContext& dc);

    bool Visible() const { return visible_; }
    int Width() const { return width_; }

    // The pixels from a towards b, without b itself.
    void Line(POINT a, POINT b);

    // One pixel of the pen's path; wide pens cover a width x width square around it.
    void Plot(int x, int y) {
        if (width_ == 1) {
            canvas_.Dot(x, y, Ink::Pen);
        } else {
            PlotSquare(x, y);
        }
    }

private:
    void PlotSquare(int x, int y);

    Canvas& canvas_;
    bool visible_;
    int width_;
    const std::uint8_t* dashes_;  // run lengths, on and off alternately, ending with 0
    bool opaqueGaps_;
    std::int64_t phase_ = 0;  // pixels of the path so far
};

// Visits the pixels of the line from (x0, y0) towards (x1, y1) without its end point, in order,
// as visit(x, y, t) with t the pixel's step along the line. Only steps whose coordinate along the
// line's longer axis lies within `area` grown by `margin` are visited, so the work is bounded by
// the area, not by the line's length.
template <class Visit>
void TraceLine(int x0, int y0, int x1, int y1, const RECT& area, int margin, Visit visit);

// The slow reference of the minor coordinate: at step t of a line of `count` steps whose minor
// coordinate moves `minorDelta` in all (0 <= minorDelta <= count), the exact line rounded to the
// nearest pixel, halves away from the start.
inline std::int64_t LineMinorReference(std::int64_t t, std::int64_t minorDelta, std::int64_t count);

}  // namespace gdi::detail

#include "StrokeTrace.inl"
