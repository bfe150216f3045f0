#include "gdi/internal/PolygonFill.h"

#include <algorithm>
#include <iterator>

namespace gdi::detail {
namespace {

// A non-horizontal edge, top end first, crossing the centres of rows top .. bottom - 1. Its
// first column right of the current row's crossing is the exact fraction n / d of StartAt below,
// kept as q = floor(n / d) and 0 <= r < d and stepped from row to row by adding 2 dx to n.
struct Edge {
    std::int64_t x;  // x of the top end
    std::int64_t top;
    std::int64_t bottom;
    std::int64_t dx;  // x of the bottom end minus x
    std::int64_t dy;  // bottom - top, > 0
    std::int64_t q = 0;
    std::int64_t r = 0;
    std::int64_t step = 0;  // floor(2 dx / d)
    std::int64_t rem = 0;   // 2 dx - step d, in [0, d)

    std::int64_t D() const { return 2 * dy; }
    bool Vertical() const { return dx == 0; }
    // The first pixel column whose centre lies at or right of the crossing.
    std::int64_t Column() const { return q + (r != 0 ? 1 : 0); }
    void Advance() {
        q += step;
        r += rem;
        if (r >= D()) {
            r -= D();
            ++q;
        }
    }
};

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {  // d > 0
    const std::int64_t q = n / d;
    return q * d > n ? q - 1 : q;
}

// Places the edge's crossing at row y's centre: X = x + (y + 1/2 - top) dx / dy, and the first
// column c with c + 1/2 >= X is ceil((2 x dy + (2 y + 1 - 2 top) dx - dy) / 2 dy).
void StartAt(Edge& e, std::int64_t y) {
    if (e.Vertical()) {  // ceil(x - 1/2) = x on every row
        e.q = e.x;
        return;
    }
    const std::int64_t n = 2 * e.x * e.dy + (2 * y + 1 - 2 * e.top) * e.dx - e.dy;
    e.q = FloorDiv(n, e.D());
    e.r = n - e.q * e.D();
    e.step = FloorDiv(2 * e.dx, e.D());
    e.rem = 2 * e.dx - e.step * e.D();
}

// Buffers kept from call to call, one set per thread.
struct Scratch {
    std::vector<Edge> edges;
    std::vector<Edge*> active;
    std::vector<std::int64_t> crossings;
    std::vector<Band> bands;  // PolygonSpans' bands before they are cut into rows
};

Scratch& ScratchBuffers() {
    thread_local Scratch scratch;  // deferred drawing replays bands on several threads
    return scratch;
}

// The edges that cross a row of `area`: an edge crosses rows a.y .. b.y - 1, and only the
// area's rows are filled, so a polygon drawn band by band sorts only the edges of its band.
void CollectEdges(const POINT* points, int count, const RECT& area, std::vector<Edge>& edges) {
    edges.clear();
    for (int i = 0; i < count; ++i) {
        POINT a = points[i];
        POINT b = points[i + 1 < count ? i + 1 : 0];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        if (b.y <= area.top || a.y >= area.bottom) continue;
        edges.push_back(Edge{a.x, a.y, b.y, std::int64_t{b.x} - a.x, std::int64_t{b.y} - a.y});
    }
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.top < b.top; });
}

// Usually few crossings per row, where insertion sort beats a general sort.
void SortCrossings(std::vector<std::int64_t>& values) {
    if (values.size() > 16) {
        std::sort(values.begin(), values.end());
        return;
    }
    for (std::size_t i = 1; i < values.size(); ++i) {
        const std::int64_t v = values[i];
        std::size_t j = i;
        for (; j > 0 && values[j - 1] > v; --j)
            values[j] = values[j - 1];
        values[j] = v;
    }
}

void Emit(std::int64_t y0, std::int64_t y1, std::int64_t x0, std::int64_t x1, const RECT& area,
          std::vector<Band>& bands) {
    x0 = std::max<std::int64_t>(x0, area.left);
    x1 = std::min<std::int64_t>(x1, area.right);
    if (x0 < x1) {
        bands.push_back(Band{static_cast<int>(y0), static_cast<int>(y1), static_cast<int>(x0),
                             static_cast<int>(x1)});
    }
}

// Rows y .. end - 1 crossed by exactly two edges: one span each, between them; one band when
// both are vertical. The edges are stepped in locals and stored back for the next band.
void PairBand(Edge& first, Edge& second, std::int64_t y, std::int64_t end, const RECT& area,
              std::vector<Band>& bands) {
    if (first.Vertical() && second.Vertical()) {
        const std::int64_t a = first.Column();
        const std::int64_t b = second.Column();
        Emit(y, end, std::min(a, b), std::max(a, b), area, bands);
        return;
    }
    Edge a = first;
    Edge b = second;
    for (; y < end; ++y) {
        const std::int64_t ca = a.Column();
        const std::int64_t cb = b.Column();
        a.Advance();
        b.Advance();
        Emit(y, y + 1, std::min(ca, cb), std::max(ca, cb), area, bands);
    }
    first = a;
    second = b;
}

// Any number of edges: the crossings of each row sorted and taken in pairs (even-odd).
void GeneralBand(const std::vector<Edge*>& active, std::int64_t y, std::int64_t end,
                 const RECT& area, std::vector<std::int64_t>& crossings, std::vector<Band>& bands) {
    for (; y < end; ++y) {
        crossings.clear();
        for (Edge* e : active) {
            crossings.push_back(e->Column());
            e->Advance();
        }
        SortCrossings(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            Emit(y, y + 1, crossings[i], crossings[i + 1], area, bands);
    }
}

// The 3D view's segments: (L, ya), (R, yb), (R, base), (L, base), two vertical sides joined by
// a horizontal one and a slanted one.
bool IsUprightQuad(const POINT* p, int count) {
    return count == 4 && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x;
}

// The rows [top, bottom) a vertical side at column x crosses.
struct Side {
    std::int64_t x;
    std::int64_t top;
    std::int64_t bottom;
    bool Covers(std::int64_t y) const { return top <= y && y < bottom; }
};

Side SideBetween(std::int64_t x, std::int64_t y0, std::int64_t y1) {
    return Side{x, std::min(y0, y1), std::max(y0, y1)};
}

// An upright quad without the general edge list: of its three non-horizontal edges, each row
// between the lowest and highest of ya, yb and base is crossed by exactly two, the same two
// from one of those three values to the next. So the rows come in at most two runs, each one
// band between the vertical sides or one span per row between the slanted edge and a side.
void UprightQuadBands(const POINT* p, const RECT& area, std::vector<Band>& bands) {
    const POINT top = p[0].y <= p[1].y ? p[0] : p[1];
    const POINT bottom = p[0].y <= p[1].y ? p[1] : p[0];
    Edge slanted{top.x, top.y, bottom.y, std::int64_t{bottom.x} - top.x,
                 std::int64_t{bottom.y} - top.y};
    const std::int64_t base = p[2].y;
    const Side left = SideBetween(p[0].x, p[0].y, base);
    const Side right = SideBetween(p[1].x, p[1].y, base);
    std::int64_t cuts[3] = {p[0].y, p[1].y, base};
    std::sort(std::begin(cuts), std::end(cuts));
    for (int k = 0; k < 2; ++k) {
        const std::int64_t y0 = std::max<std::int64_t>(cuts[k], area.top);
        const std::int64_t y1 = std::min<std::int64_t>(cuts[k + 1], area.bottom);
        if (y0 >= y1) continue;
        if (left.Covers(cuts[k]) && right.Covers(cuts[k])) {
            Emit(y0, y1, std::min(left.x, right.x), std::max(left.x, right.x), area, bands);
            continue;
        }
        const std::int64_t side = left.Covers(cuts[k]) ? left.x : right.x;
        StartAt(slanted, y0);
        for (std::int64_t y = y0; y < y1; ++y) {
            const std::int64_t c = slanted.Column();
            slanted.Advance();
            Emit(y, y + 1, std::min(c, side), std::max(c, side), area, bands);
        }
    }
}

}  // namespace

void PolygonBands(const POINT* points, int count, const RECT& area, std::vector<Band>& bands) {
    bands.clear();
    if (count < 3) return;
    if (IsUprightQuad(points, count)) {
        UprightQuadBands(points, area, bands);
        return;
    }
    Scratch& scratch = ScratchBuffers();
    std::vector<Edge>& edges = scratch.edges;
    CollectEdges(points, count, area, edges);
    if (edges.empty()) return;
    std::int64_t bottom = 0;
    for (const Edge& e : edges)
        bottom = std::max(bottom, e.bottom);
    const std::int64_t endRow = std::min<std::int64_t>(bottom, area.bottom);

    std::vector<Edge*>& active = scratch.active;
    active.clear();
    std::size_t next = 0;
    std::int64_t y = std::max<std::int64_t>(edges.front().top, area.top);
    while (y < endRow) {
        // A band of rows over which the same edges are active.
        while (next < edges.size() && edges[next].top <= y) {
            Edge& e = edges[next++];
            if (e.bottom <= y) continue;
            StartAt(e, y);
            active.push_back(&e);
        }
        std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
        std::int64_t bandEnd = endRow;
        if (next < edges.size()) bandEnd = std::min(bandEnd, edges[next].top);
        for (const Edge* e : active)
            bandEnd = std::min(bandEnd, e->bottom);
        if (active.size() == 2) {
            PairBand(*active[0], *active[1], y, bandEnd, area, bands);
        } else {
            GeneralBand(active, y, bandEnd, area, scratch.crossings, bands);
        }
        y = bandEnd;
    }
}

void PolygonSpans(const POINT* points, int count, const RECT& area, std::vector<Span>& spans) {
    std::vector<Band>& bands = ScratchBuffers().bands;
    PolygonBands(points, count, area, bands);
    spans.clear();
    for (const Band& b : bands) {
        for (int y = b.y0; y < b.y1; ++y)
            spans.push_back(Span{y, b.x0, b.x1});
    }
}

bool PolygonCoversPixel(const POINT* points, int count, int x, int y) {
    if (count < 3) return false;
    bool inside = false;
    for (int i = 0; i < count; ++i) {
        POINT a = points[i];
        POINT b = points[(i + 1) % count];
        if (a.y > b.y) std::swap(a, b);
        if (!(a.y <= y && y < b.y)) continue;  // the edge does not cross this row's centre
        // Crossing at or left of the centre: a.x + (y + 1/2 - a.y) dx / dy <= x + 1/2.
        const std::int64_t dy = std::int64_t{b.y} - a.y;
        const std::int64_t dx = std::int64_t{b.x} - a.x;
        if (2 * a.x * dy + (2 * std::int64_t{y} + 1 - 2 * a.y) * dx <=
            (2 * std::int64_t{x} + 1) * dy) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace gdi::detail
