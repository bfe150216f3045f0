// Block transfers between device contexts.

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "Blit.h"
#include "gdi/internal/BlockOps.h"
#include "gdi/internal/Canvas.h"
#include "gdi/internal/Limits.h"
#include "gdi/internal/Registry.h"
#include "gdi/internal/Stretch.h"

using namespace gdi::detail;

namespace {

// Fills the destination block with a constant (operations that read no source).
void FillBlock(gdi::Bitmap& dst, const RECT& area, std::uint32_t rop) {
    for (int y = area.top; y < area.bottom; ++y) {
        COLORREF* row = dst.Scanline(y);
        for (int x = area.left; x < area.right; ++x)
            row[x] = CombineBlock(rop, 0, row[x]);
    }
}

// A copy of the source block when it may overlap the destination, so that no pixel is read
// after it has been written.
const gdi::Bitmap* Unaliased(const gdi::Bitmap& src, const gdi::Bitmap& dst, gdi::Bitmap& copy) {
    if (&src != &dst) return &src;
    copy = src;
    return &copy;
}

// A plain copy from another bitmap, rows `area` of the destination from rows shifted by shiftY
// and columns by shiftX. A source that holds nothing but a fill and kept calls draws them straight
// into the destination, clipped to the copied part, so its pixels are written once and its own
// memory never; otherwise it hands its rows over as they are drawn, so a large kept drawing is
// copied band by band on the threads that drew it, while each band is in the cache.
void CopyRows(const gdi::Bitmap& from, gdi::Bitmap& to, const RECT& area, int shiftX, int shiftY) {
    // The destination's own pending work, written out here first.
    COLORREF* origin = to.Scanline(area.top) + area.left;
    // A source that is only a fill and kept calls draws its part straight into the destination.
    const RECT part{area.left + shiftX, area.top + shiftY, area.right + shiftX,
                    area.bottom + shiftY};
    if (from.DrawPartInto(part, origin, to.Pitch())) return;
    from.VisitRows([&](int top, int bottom, const COLORREF* rows) {
        const int end = std::min(bottom - shiftY, area.bottom);
        for (int row = std::max(top - shiftY, area.top); row < end; ++row) {
            const COLORREF* in =
                rows + static_cast<std::size_t>(row + shiftY - top) * from.Pitch() + shiftX;
            std::copy(in + area.left, in + area.right, to.Scanline(row) + area.left);
        }
    });
}

// Coordinates beyond the range the shapes accept are refused, so sums cannot overflow.
bool InRange(std::initializer_list<int> values) {
    return std::all_of(values.begin(), values.end(),
                       [](int v) { return v >= -MaxCoordinate && v <= MaxCoordinate; });
}

}  // namespace

bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
            std::uint32_t rop) {
    const DeviceContext* target = FindDC(dst);
    if (target == nullptr || !IsKnownBlockOp(rop)) return false;
    if (!InRange({x, y, width, height, srcX, srcY})) return false;
    if (width <= 0 || height <= 0) return width == 0 || height == 0;
    RECT area = target->DrawableArea().Intersect(RECT{x, y, x + width, y + height});
    target->MarkDrawn(area);
    if (!BlockOpReadsSource(rop)) {
        if (!area.IsEmpty()) FillBlock(*target->target, area, rop);
        return true;
    }
    const DeviceContext* source = FindDC(src);
    if (source == nullptr) return false;
    // Only the part whose source pixels exist is transferred.
    const int shiftX = srcX - x;
    const int shiftY = srcY - y;
    const RECT sourceBounds{-shiftX, -shiftY, source->target->Width() - shiftX,
                            source->target->Height() - shiftY};
    area = area.Intersect(sourceBounds);
    if (area.IsEmpty()) return true;
    if (rop == SRCCOPY && source->target != target->target) {
        CopyRows(*source->target, *target->target, area, shiftX, shiftY);
        return true;
    }
    gdi::Bitmap copy;
    const gdi::Bitmap* from = Unaliased(*source->target, *target->target, copy);
    for (int row = area.top; row < area.bottom; ++row) {
        const COLORREF* in = from->Scanline(row + shiftY) + shiftX;
        COLORREF* out = target->target->Scanline(row);
        if (rop == SRCCOPY) {
            std::copy(in + area.left, in + area.right, out + area.left);
        } else {
            for (int i = area.left; i < area.right; ++i)
                out[i] = CombineBlock(rop, in[i], out[i]);
        }
    }
    return true;
}

bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, std::uint32_t rop) {
    const DeviceContext* target = FindDC(dst);
    if (target == nullptr || !IsKnownBlockOp(rop)) return false;
    if (width <= 0 || height <= 0 || srcWidth <= 0 || srcHeight <= 0) return false;
    if (!InRange({x, y, width, height, srcX, srcY, srcWidth, srcHeight})) return false;
    const RECT area = target->DrawableArea().Intersect(RECT{x, y, x + width, y + height});
    target->MarkDrawn(area);
    if (!BlockOpReadsSource(rop)) {
        if (!area.IsEmpty()) FillBlock(*target->target, area, rop);
        return true;
    }
    const DeviceContext* source = FindDC(src);
    if (source == nullptr) return false;
    gdi::Bitmap copy;
    const gdi::Bitmap* from = Unaliased(*source->target, *target->target, copy);
    StretchAnd(*target->target, target->DrawableArea(), *from,
               StretchGeometry{x, y, width, height, srcX, srcY, srcWidth, srcHeight}, rop);
    return true;
}
