#pragma once
// Polygon interiors by the alternate (even-odd) rule. Vertices lie on pixel corners; a pixel is
// inside when its centre is, and a centre exactly on an edge counts as inside that edge's right
// side, so polygons that share an edge tile without gap or overlap and a rectangle's right and
// bottom edges are exclusive.
//
// Coordinates must lie within +-MaxCoordinate (Limits.h).

#include <cstdint>
#include <vector>

#include "Limits.h"
#include "gdi/GdiTypes.h"

namespace gdi::detail {

struct Span {
    int y;
    int x0;
    int x1;  // exclusive
    bool operator==(const Span&) const = default;
};

// Rows y0 .. y1 - 1 that all cover x0 .. x1 - 1.
struct Band {
    int y0;
    int y1;  // exclusive
    int x0;
    int x1;  // exclusive
};

// The interior within `area` as bands, from the top, left to right within a row. Scanline fill
// over the sorted edges; rows between two vertical edges come as one band.
void PolygonBands(const POINT* points, int count, const RECT& area, std::vector<Band>& bands);

// The same interior one row at a time.
void PolygonSpans(const POINT* points, int count, const RECT& area, std::vector<Span>& spans);

// The slow reference: whether one pixel is inside, by counting the edges crossed to its left.
bool PolygonCoversPixel(const POINT* points, int count, int x, int y);

}  // namespace gdi::detail
