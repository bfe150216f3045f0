// The rectangle's edge rule: left and top inside, right and bottom outside.

#include <gtest/gtest.h>

#include "gdi/GdiTypes.h"

namespace {

// Small rectangles with known answers pin down the half-open edge rule, first on one rectangle and
// then on pairs from a table. Each pair is intersected, tested for overlap from both sides and
// tested for containment, so the three answers have to agree with one another. Empty rectangles
// get their own cases, because they overlap nothing.
TEST(Rect, RightAndBottomEdgesAreOutside) {
    const RECT r{2, 3, 5, 7};
    EXPECT_EQ(r.Width(), 3);
    EXPECT_EQ(r.Height(), 4);
    EXPECT_TRUE(r.Contains(2, 3));
    EXPECT_TRUE(r.Contains(4, 6));
    EXPECT_FALSE(r.Contains(5, 3)) << "right edge";
    EXPECT_FALSE(r.Contains(2, 7)) << "bottom edge";
    EXPECT_FALSE(r.Contains(1, 3));
}

struct PairCase {
    const char* name;
    RECT a;
    RECT b;
    RECT intersection;
    bool overlaps;
    bool aContainsB;
};

class RectPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(RectPairs, IntersectOverlapContain) {
    const PairCase& c = GetParam();
    const RECT common = c.a.Intersect(c.b);
    EXPECT_EQ(common.IsEmpty(), !c.overlaps);
    // The coordinates of an empty intersection are left open; only its emptiness is checked.
    if (c.overlaps) {
        EXPECT_EQ(common, c.intersection);
    }
    EXPECT_EQ(c.a.Overlaps(c.b), c.overlaps);
    EXPECT_EQ(c.b.Overlaps(c.a), c.overlaps);
    EXPECT_EQ(c.a.Contains(c.b), c.aContainsB);
}

// EmptyInside has left and right both 3: it shares no pixel with the large rectangle, yet counts
// as contained because its edges lie within.
INSTANTIATE_TEST_SUITE_P(
    Table, RectPairs,
    ::testing::Values(
        PairCase{"Crossing", {0, 0, 10, 10}, {5, 5, 15, 15}, {5, 5, 10, 10}, true, false},
        PairCase{"Inside", {0, 0, 10, 10}, {2, 2, 4, 4}, {2, 2, 4, 4}, true, true},
        PairCase{"Same", {0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, true, true},
        // Sharing only the right edge: no pixel in common.
        PairCase{"TouchingRight", {0, 0, 10, 10}, {10, 0, 20, 10}, {}, false, false},
        PairCase{"TouchingBelow", {0, 0, 10, 10}, {0, 10, 10, 20}, {}, false, false},
        PairCase{"Apart", {0, 0, 10, 10}, {20, 20, 30, 30}, {}, false, false},
        PairCase{"EmptyInside", {0, 0, 10, 10}, {3, 3, 3, 8}, {}, false, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Rect, UnionHoldsBoth) {
    EXPECT_EQ((RECT{0, 5, 10, 10}.Union(RECT{5, 0, 20, 8})), (RECT{0, 0, 20, 10}));
}

TEST(Rect, EmptyWhenAnEdgeIsNotPastItsOpposite) {
    EXPECT_TRUE((RECT{4, 0, 4, 10}.IsEmpty()));
    EXPECT_TRUE((RECT{0, 4, 10, 3}.IsEmpty()));
    EXPECT_FALSE((RECT{0, 0, 1, 1}.IsEmpty()));
}

}  // namespace
