#pragma once
// Polygon interiors by the alternate (even-odd) rule. Vertices lie on pixel corners; a pixel is
// inside when its centre is, and a centre exactly on an edge counts as inside that edge's right
// side, so polygons that share an edge tile without gap or overlap and a rectangle's right and
// bottom edges are exclusive.
//
// Coordinates must lie within +-kMaxCoordinate (Limits.h).

#include <cstdint>
#include <vector>

#include "GdiTypes.h"
#include "Limits.h"

namespace gdi::detail {

struct Span {
    int y;
    int x0;
    int x1;  // exclusive
    bool operator==(const Span&) const = default;
};

// The interior spans within `area`, row by row from the top, left to right within a row.
// Scanline fill over the sorted edges.
void PolygonSpans(const POINT* points, int count, const RECT& area, std::vector<Span>& spans);

// The slow reference: whether one pixel is inside, by counting the edges crossed to its left.
bool PolygonCoversPixel(const POINT* points, int count, int x, int y);

}  // namespace gdi::detail
