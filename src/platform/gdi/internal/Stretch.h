#pragma once
// Stretched block transfers. A destination pixel takes the source pixels that map onto it: when
// shrinking, all the source rows and columns that fall on it, combined by bitwise AND (so a thin
// black line survives any reduction); when enlarging, the one source pixel it repeats. Source
// pixels outside the source bitmap are left out; a destination pixel with none left keeps its
// colour.

#include <cstdint>

#include "gdi/Bitmap.h"
#include "gdi/GdiTypes.h"

namespace gdi::detail {

struct StretchGeometry {
    int x, y, width, height;              // destination, width and height > 0
    int srcX, srcY, srcWidth, srcHeight;  // source, width and height > 0
};

// Fast path: ranges per destination row and column, one pass over the source rows.
// `clip` is the destination's drawable area. src and dst must be different bitmaps.
void StretchAnd(Bitmap& dst, const RECT& clip, const Bitmap& src, const StretchGeometry& g,
                std::uint32_t rop);

// The slow reference: for each destination pixel, finds its source pixels by testing every
// source row and column.
void StretchAndReference(Bitmap& dst, const RECT& clip, const Bitmap& src, const StretchGeometry& g,
                         std::uint32_t rop);

}  // namespace gdi::detail
