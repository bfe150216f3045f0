#include "PolygonFill.h"

#include <algorithm>

namespace gdi::detail {
namespace {

// A non-horizontal edge, top end first. It crosses the centres of rows top .. bottom - 1.
struct Edge {
    std::int64_t x;  // x of the top end
    std::int64_t top;
    std::int64_t bottom;
    std::int64_t dx;  // x of the bottom end minus x
    std::int64_t dy;  // bottom - top, > 0
};

std::vector<Edge> EdgesOf(const POINT* points, int count) {
    std::vector<Edge> edges;
    edges.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        POINT a = points[i];
        POINT b = points[(i + 1) % count];
        if (a.y == b.y) continue;
        if (a.y > b.y) std::swap(a, b);
        edges.push_back(Edge{a.x, a.y, b.y, std::int64_t{b.x} - a.x, std::int64_t{b.y} - a.y});
    }
    return edges;
}

std::int64_t CeilDiv(std::int64_t n, std::int64_t d) {  // d > 0
    return n >= 0 ? (n + d - 1) / d : -((-n) / d);
}

// The first pixel column whose centre lies at or right of the edge's crossing of row y's centre.
std::int64_t FirstColumnRightOf(const Edge& e, std::int64_t y) {
    // Crossing X = x + (y + 1/2 - top) dx / dy; the first column c with c + 1/2 >= X.
    const std::int64_t n = 2 * e.x * e.dy + (2 * y + 1 - 2 * e.top) * e.dx - e.dy;
    return CeilDiv(n, 2 * e.dy);
}

}  // namespace

void PolygonSpans(const POINT* points, int count, const RECT& area, std::vector<Span>& spans) {
    spans.clear();
    if (count < 3) return;
    std::vector<Edge> edges = EdgesOf(points, count);
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(),
              [](const Edge& a, const Edge& b) { return a.top < b.top; });
    std::int64_t bottom = 0;
    for (const Edge& e : edges)
        bottom = std::max(bottom, e.bottom);
    const std::int64_t firstRow = std::max<std::int64_t>(edges.front().top, area.top);
    const std::int64_t endRow = std::min<std::int64_t>(bottom, area.bottom);

    std::vector<const Edge*> active;
    std::vector<std::int64_t> crossings;
    std::size_t next = 0;
    for (std::int64_t y = firstRow; y < endRow; ++y) {
        while (next < edges.size() && edges[next].top <= y)
            active.push_back(&edges[next++]);
        std::erase_if(active, [y](const Edge* e) { return e->bottom <= y; });
        crossings.clear();
        for (const Edge* e : active)
            crossings.push_back(FirstColumnRightOf(*e, y));
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const std::int64_t x0 = std::max<std::int64_t>(crossings[i], area.left);
            const std::int64_t x1 = std::min<std::int64_t>(crossings[i + 1], area.right);
            if (x0 < x1) {
                spans.push_back(
                    Span{static_cast<int>(y), static_cast<int>(x0), static_cast<int>(x1)});
            }
        }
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
