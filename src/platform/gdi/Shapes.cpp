// Rectangles, ellipses, polygons, lines and single pixels.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Shapes.h"
#include "gdi/internal/Canvas.h"
#include "gdi/internal/DeferredDrawing.h"
#include "gdi/internal/EllipseRows.h"
#include "gdi/internal/PolygonFill.h"
#include "gdi/internal/Registry.h"
#include "gdi/internal/ShapeDrawing.h"
#include "gdi/internal/Stroke.h"

using namespace gdi::detail;

namespace {

// A null-style brush counts as no brush. A true result also promises that brushObject can be
// dereferenced.
bool HasBrush(const DeviceContext& dc) {
    return dc.brushObject != nullptr && dc.brushObject->style != Brush::Style::Null;
}

bool InRange(int v) {
    return v >= -MaxCoordinate && v <= MaxCoordinate;
}

// Reads `count` points unchecked, so callers test for a null pointer and a low count first.
bool PointsInRange(const POINT* points, int count) {
    return std::all_of(points, points + count,
                       [](const POINT& p) { return InRange(p.x) && InRange(p.y); });
}

// Puts left <= right and top <= bottom.
RECT Normalized(int left, int top, int right, int bottom) {
    // Right and bottom are exclusive, so swapped corners name the same pixels: (10, 10, 0, 0) and
    // (0, 0, 10, 10) both cover 0 to 9.
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
}

// The rows of `r` that the canvas can reach.
int FirstRow(const Canvas& canvas, const RECT& r) {
    return std::max(r.top, canvas.Bounds().top);
}
int EndRow(const Canvas& canvas, const RECT& r) {
    return std::min(r.bottom, canvas.Bounds().bottom);
}

// A dashed outline follows the border pixel by pixel, clockwise from the top-left corner.
void DashedFrame(Stroke& stroke, const RECT& r) {
    const int right = r.right - 1;
    const int bottom = r.bottom - 1;
    if (r.Width() == 1 || r.Height() == 1) {
        stroke.Line(POINT{r.left, r.top},
                    POINT{r.Width() == 1 ? r.left : r.right, r.Width() == 1 ? r.bottom : r.top});
        return;
    }
    stroke.Line(POINT{r.left, r.top}, POINT{right, r.top});
    stroke.Line(POINT{right, r.top}, POINT{right, bottom});
    stroke.Line(POINT{right, bottom}, POINT{r.left, bottom});
    stroke.Line(POINT{r.left, bottom}, POINT{r.left, r.top});
}

// A solid outline `width` pixels wide, inside the rectangle.
void SolidFrame(Canvas& canvas, const RECT& r, int width) {
    for (int y = FirstRow(canvas, r); y < EndRow(canvas, r); ++y) {
        if (y < r.top + width || y >= r.bottom - width) {
            canvas.FillSpan(y, r.left, r.right, Ink::Pen);
        } else {
            canvas.FillSpan(y, r.left, std::min(r.left + width, r.right), Ink::Pen);
            canvas.FillSpan(y, std::max(r.right - width, r.left + width), r.right, Ink::Pen);
        }
    }
}

// The part of row y of an ellipse that lies at least `width` pixels inside its outline.
bool EllipseInterior(const EllipseRows& rows, int y, int width, int& x0, int& x1) {
    if (!rows.Row(y, x0, x1)) return false;
    x0 += width;
    x1 -= width;
    for (int k = 1; k <= width; ++k) {
        for (const int neighbour : {y - k, y + k}) {
            int n0 = 0;
            int n1 = 0;
            if (!rows.Row(neighbour, n0, n1)) return false;
            x0 = std::max(x0, n0);
            x1 = std::min(x1, n1);
        }
    }
    return x0 < x1;
}

// Whether a rectangle's brush may be laid as one fill of the whole target under its frame: the
// rectangle reaches every pixel of the target, in copy mode, with a solid brush. (A solid frame
// then paints exactly the pixels the brush leaves; callers rule out dashed frames.)
bool CoversWholeTarget(const DeviceContext& dc, const Canvas& canvas) {
    const gdi::Bitmap& target = *dc.target;
    return dc.rop2 == R2_COPYPEN && dc.brushObject->style == Brush::Style::Solid &&
           canvas.Bounds() == RECT{0, 0, target.Width(), target.Height()};
}

// Per thread: deferred drawing replays bands on several.
std::vector<Band>& ScratchBands() {
    // The vector keeps its capacity between polygons, which saves allocations. Every call on a
    // thread gets the same one, so its contents last only until the next polygon there.
    thread_local std::vector<Band> bands;
    return bands;
}

}  // namespace

namespace gdi::detail {

// Bounding box of the points, widened by the full pen width on each side, plus 1 because right and
// bottom are exclusive. Points (10, 10) and (20, 15) with a pen of 3 give (7, 7, 24, 19). Needs at
// least one point.
RECT ReachOf(const DeviceContext& dc, const POINT* points, int count) {
    // Four independent running extremes: the 3D view's paths have a hundred points and more.
    int left = points[0].x;
    int top = points[0].y;
    int right = left;
    int bottom = top;
    for (int i = 1; i < count; ++i) {
        left = std::min(left, points[i].x);
        right = std::max(right, points[i].x);
        top = std::min(top, points[i].y);
        bottom = std::max(bottom, points[i].y);
    }
    const int reach = dc.penObject != nullptr ? dc.penObject->width : 1;
    return RECT{left - reach, top - reach, right + reach + 1, bottom + reach + 1};
}

void DrawRectangle(const DeviceContext& dc, const RECT& r) {
    Canvas canvas(dc, r);
    if (canvas.empty()) return;
    Stroke stroke(canvas, dc);
    const int pen = stroke.Visible() ? stroke.Width() : 0;
    const bool dashed =
        pen == 1 && dc.penObject->style != PS_SOLID && dc.penObject->style != PS_INSIDEFRAME;
    if (HasBrush(dc)) {
        if (!dashed && CoversWholeTarget(dc, canvas)) {
            dc.target->Fill(dc.brushObject->color);
        } else {
            const RECT inner{r.left + pen, r.top + pen, r.right - pen, r.bottom - pen};
            canvas.FillBand(inner.top, inner.bottom, inner.left, inner.right, Ink::Brush);
        }
    }
    if (pen > 0) {
        if (dashed) {
            DashedFrame(stroke, r);
        } else {
            SolidFrame(canvas, r, pen);
        }
    }
    canvas.Finish();
}

void DrawPolygon(const DeviceContext& dc, const POINT* points, int count, const RECT& reach) {
    Canvas canvas(dc, reach);
    if (canvas.empty()) return;
    if (HasBrush(dc)) {
        std::vector<Band>& bands = ScratchBands();
        PolygonBands(points, count, canvas.Bounds(), bands);
        for (const Band& b : bands)
            canvas.FillBand(b.y0, b.y1, b.x0, b.x1, Ink::Brush);
    }
    Stroke stroke(canvas, dc);
    if (stroke.Visible()) {
        for (int i = 0; i < count; ++i)
            stroke.Line(points[i], points[(i + 1) % count]);
    }
    canvas.Finish();
}

void DrawPolyline(const DeviceContext& dc, const POINT* points, int count, const RECT& reach) {
    Canvas canvas(dc, reach);
    Stroke stroke(canvas, dc);
    for (int i = 0; i + 1 < count; ++i)
        stroke.Line(points[i], points[i + 1]);
    canvas.Finish();
}

}  // namespace gdi::detail

bool Rectangle(HDC dc, int left, int top, int right, int bottom) {
    const DeviceContext* context = FindDC(dc);
    if (context == nullptr) return false;
    const RECT r = Normalized(left, top, right, bottom);
    // An empty rectangle is a success with nothing to draw, not an error.
    if (r.Width() == 0 || r.Height() == 0) return true;
    const POINT corners[] = {POINT{r.left, r.top}, POINT{r.right, r.bottom}};
    // Drawn at once only if Keep declines the shape. `r` itself serves as the reach, since the
    // frame lies inside it.
    if (!DeferredDrawing::Keep(*context, DeferredShape::Rectangle, corners, 2, r)) {
        DrawRectangle(*context, r);
    }
    return true;
}

bool Ellipse(HDC dc, int left, int top, int right, int bottom) {
    const DeviceContext* context = FindDC(dc);
    if (context == nullptr) return false;
    const RECT r = Normalized(left, top, right, bottom);
    if (r.Width() == 0 || r.Height() == 0) return true;
    const EllipseRows rows(r.left, r.top, r.right, r.bottom);
    if (!rows.Valid()) return false;
    Canvas canvas(*context, r);
    Stroke stroke(canvas, *context);
    const int pen = stroke.Visible() ? stroke.Width() : 0;
    const bool brush = HasBrush(*context);
    for (int y = FirstRow(canvas, r); y < EndRow(canvas, r); ++y) {
        int x0 = 0;
        int x1 = 0;
        if (!rows.Row(y, x0, x1)) continue;
        int i0 = x0;
        int i1 = x1;
        if (pen > 0 && !EllipseInterior(rows, y, pen, i0, i1)) i0 = i1 = x1;
        if (brush) canvas.FillSpan(y, i0, i1, Ink::Brush);
        if (pen > 0) {
            canvas.FillSpan(y, x0, i0, Ink::Pen);
            canvas.FillSpan(y, i1, x1, Ink::Pen);
        }
    }
    canvas.Finish();
    return true;
}

bool Polygon(HDC dc, const POINT* points, int count) {
    const DeviceContext* context = FindDC(dc);
    if (context == nullptr) return false;
    // The order matters: PointsInRange reads the array, so null and short input must be turned
    // away first.
    if (points == nullptr || count < 2 || !PointsInRange(points, count)) return false;
    const RECT reach = ReachOf(*context, points, count);
    if (!DeferredDrawing::Keep(*context, DeferredShape::Polygon, points, count, reach)) {
        DrawPolygon(*context, points, count, reach);
    }
    return true;
}

bool Polyline(HDC dc, const POINT* points, int count) {
    const DeviceContext* context = FindDC(dc);
    if (context == nullptr) return false;
    if (points == nullptr || count < 2 || !PointsInRange(points, count)) return false;
    // The same reach goes to Keep and to DrawPolyline, so the shape has the same limits drawn now
    // or later.
    const RECT reach = ReachOf(*context, points, count);
    if (!DeferredDrawing::Keep(*context, DeferredShape::Polyline, points, count, reach)) {
        DrawPolyline(*context, points, count, reach);
    }
    return true;
}

std::uint32_t MoveTo(HDC dc, int x, int y) {
    DeviceContext* context = FindDC(dc);
    if (context == nullptr) return 0;
    const POINT old = context->position;
    context->position = POINT{x, y};
    // Packs the old position, x in the low half and y in the high half, 16 bits each: (5, -1)
    // gives 0xFFFF0005. Zero can mean a bad handle or an old position of (0, 0).
    return (static_cast<std::uint32_t>(old.x) & 0xFFFFu) |
           ((static_cast<std::uint32_t>(old.y) & 0xFFFFu) << 16);
}

bool LineTo(HDC dc, int x, int y) {
    DeviceContext* context = FindDC(dc);
    if (context == nullptr) return false;
    const POINT from = context->position;
    // The position moves even if the range test below refuses the line. A line starting from an
    // out-of-range position is refused too, until MoveTo or LineTo has set a position in range.
    context->position = POINT{x, y};
    if (!InRange(from.x) || !InRange(from.y) || !InRange(x) || !InRange(y)) return false;
    // A line is drawn as a polyline of its two ends draws it.
    const POINT ends[] = {from, POINT{x, y}};
    const RECT reach = ReachOf(*context, ends, 2);
    // Each call draws with a Stroke of its own, so a dash pattern does not carry over from one
    // LineTo to the next.
    if (!DeferredDrawing::Keep(*context, DeferredShape::Polyline, ends, 2, reach)) {
        DrawPolyline(*context, ends, 2, reach);
    }
    return true;
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
    const DeviceContext* context = FindDC(dc);
    if (context == nullptr) return CLR_INVALID;
    const RECT area = context->DrawableArea();
    if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) return CLR_INVALID;
    const COLORREF value = color & 0x00FFFFFF;
    context->target->Scanline(y)[x] = value;
    // Memory DCs keep no drawn areas; testing first keeps the rectangle out of the hot path.
    if (!context->memory) context->MarkDrawn(RECT{x, y, x + 1, y + 1});
    return value;
}

COLORREF GetPixel(HDC dc, int x, int y) {
    const DeviceContext* context = FindDC(dc);
    if (context == nullptr) return CLR_INVALID;
    const RECT area = context->DrawableArea();
    if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) return CLR_INVALID;
    return context->target->Scanline(y)[x];
}
