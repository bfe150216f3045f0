// The scanline polygon fill against its per-pixel reference.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "gdi/internal/PolygonFill.h"

namespace gdi::detail {
namespace {

std::set<std::pair<int, int>> Covered(const std::vector<Span>& spans) {
    std::set<std::pair<int, int>> pixels;
    for (const Span& s : spans) {
        for (int x = s.x0; x < s.x1; ++x)
            pixels.insert({x, s.y});
    }
    return pixels;
}

std::set<std::pair<int, int>> CoveredByReference(const std::vector<POINT>& points,
                                                 const RECT& area) {
    std::set<std::pair<int, int>> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (PolygonCoversPixel(points.data(), static_cast<int>(points.size()), x, y)) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

struct RandomCase {
    const char* name;
    int low;  // vertex coordinates are drawn from low .. high
    int high;
    int grid;      // and cut to a multiple of this
    int vertices;  // at most
    RECT area;
};

class PolygonFillRandom : public ::testing::TestWithParam<RandomCase> {};

TEST_P(PolygonFillRandom, ScanlineFillAgreesWithTheReference) {
    const RandomCase& c = GetParam();
    std::mt19937 random(20240611);
    std::vector<Span> spans;
    for (int round = 0; round < 500; ++round) {
        std::uniform_int_distribution<int> count(3, c.vertices);
        // Some vertices fall outside the area, some coincide, some edges are horizontal.
        std::uniform_int_distribution<int> coordinate(c.low, c.high);
        std::vector<POINT> points(static_cast<std::size_t>(count(random)));
        for (POINT& p : points)
            p = POINT{coordinate(random) / c.grid * c.grid,
                      coordinate(random) * 3 / 4 / c.grid * c.grid};
        PolygonSpans(points.data(), static_cast<int>(points.size()), c.area, spans);
        ASSERT_EQ(Covered(spans), CoveredByReference(points, c.area)) << "round " << round;
        for (std::size_t i = 1; i < spans.size(); ++i) {
            ASSERT_TRUE(spans[i - 1].y < spans[i].y ||
                        (spans[i - 1].y == spans[i].y && spans[i - 1].x1 <= spans[i].x0))
                << "spans come in order without overlap, round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Polygons, PolygonFillRandom,
    ::testing::Values(RandomCase{"AroundTheArea", -6, 38, 1, 12, RECT{0, 0, 32, 24}},
                      // Many vertical and horizontal edges: rectangles and strips.
                      RandomCase{"OnACoarseGrid", -6, 38, 6, 12, RECT{0, 0, 32, 24}},
                      // Dozens of crossings in a row.
                      RandomCase{"ManyVertices", -6, 38, 1, 60, RECT{0, 0, 32, 24}},
                      // Edges stepped across many rows before and inside the area.
                      RandomCase{"TallAndSteep", -3000, 3000, 1, 12, RECT{-10, -8, 22, 16}},
                      RandomCase{"NearTheCoordinateLimit", -(1 << 28), 1 << 28, 1, 12,
                                 RECT{-16, -16, 16, 16}}),
    [](const auto& param) { return std::string(param.param.name); });

// The 3D view's segments: two vertical sides joined by a horizontal one, (L, ya), (R, yb),
// (R, base), (L, base), with the base below, between or above the other two corners, sides in
// either order or on one column, and some corners level.
class UprightQuadRandom : public ::testing::TestWithParam<RandomCase> {};

TEST_P(UprightQuadRandom, BandsAgreeWithTheReference) {
    const RandomCase& c = GetParam();
    std::mt19937 random(20240621);
    std::uniform_int_distribution<int> coordinate(c.low, c.high);
    std::vector<Span> spans;
    for (int round = 0; round < 2000; ++round) {
        int v[5];
        for (int& value : v)
            value = coordinate(random) / c.grid * c.grid;
        const std::vector<POINT> quad = {{v[0], v[1]}, {v[2], v[3]}, {v[2], v[4]}, {v[0], v[4]}};
        PolygonSpans(quad.data(), 4, c.area, spans);
        ASSERT_EQ(Covered(spans), CoveredByReference(quad, c.area)) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quads, UprightQuadRandom,
    ::testing::Values(RandomCase{"AroundTheArea", -6, 38, 1, 4, RECT{0, 0, 32, 24}},
                      RandomCase{"OnACoarseGrid", -6, 38, 6, 4, RECT{0, 0, 32, 24}},
                      RandomCase{"TallAndSteep", -3000, 3000, 1, 4, RECT{-10, -8, 22, 16}},
                      RandomCase{"NearTheCoordinateLimit", -(1 << 28), 1 << 28, 1, 4,
                                 RECT{-16, -16, 16, 16}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PolygonFillTest, FansAroundAPointCoverTheirHullExactlyOnce) {
    // Triangles sharing edges, as a 3D-view row is cut into segments: no pixel twice, none lost.
    const POINT centre{13, 9};
    const std::vector<POINT> hull = {{1, 2}, {9, 0}, {24, 3}, {26, 15}, {15, 19}, {2, 14}};
    const RECT area{0, 0, 30, 22};
    std::multiset<std::pair<int, int>> fromTriangles;
    std::vector<Span> spans;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const POINT triangle[] = {centre, hull[i], hull[(i + 1) % hull.size()]};
        PolygonSpans(triangle, 3, area, spans);
        for (const auto& pixel : Covered(spans))
            fromTriangles.insert(pixel);
    }
    PolygonSpans(hull.data(), static_cast<int>(hull.size()), area, spans);
    const std::set<std::pair<int, int>> whole = Covered(spans);
    const std::multiset<std::pair<int, int>> wholeOnce(whole.begin(), whole.end());
    EXPECT_EQ(wholeOnce, fromTriangles);
}

TEST(PolygonFillTest, AreaLimitsTheSpans) {
    const POINT big[] = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
    std::vector<Span> spans;
    PolygonSpans(big, 4, RECT{2, 3, 5, 5}, spans);
    EXPECT_EQ(spans, (std::vector<Span>{{3, 2, 5}, {4, 2, 5}}));
}

TEST(PolygonFillTest, DegeneratePolygonsFillNothing) {
    const POINT flat[] = {{0, 2}, {10, 2}, {5, 2}};
    const POINT line[] = {{0, 0}, {10, 10}};
    std::vector<Span> spans;
    PolygonSpans(flat, 3, RECT{0, 0, 20, 20}, spans);
    EXPECT_TRUE(spans.empty());
    PolygonSpans(line, 2, RECT{0, 0, 20, 20}, spans);
    EXPECT_TRUE(spans.empty());
}

}  // namespace
}  // namespace gdi::detail
