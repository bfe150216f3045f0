// Contour lines traced on the bilinear ground: a cone, two peaks joined by a saddle, and a
// saddle-shaped sheet whose lines all run from edge to edge. The counts and heights follow from
// the fixtures' shapes, worked out in the comments.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "terrain/ContourLines.h"

namespace {

// Hundreds of feet, never below 0: a cone of `peak` falling one step every two samples.
int Cone(int row, int column, int centreRow, int centreColumn, int peak) {
    const double distance = std::hypot(row - centreRow, column - centreColumn);
    return std::max(0, peak - static_cast<int>(std::lround(distance / 2)));
}

template <typename Height>
GroundSurface Ground(Height height) {
    ElevationGrid grid;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            grid.Put(column, row, static_cast<std::int16_t>(height(row, column)));
    return GroundSurface(grid);
}

// How many closed and open lines each level has.
std::map<int, std::pair<int, int>> Counts(const std::vector<ContourLine>& lines) {
    std::map<int, std::pair<int, int>> counts;
    for (const ContourLine& line : lines)
        ++(line.closed ? counts[line.feet].first : counts[line.feet].second);
    return counts;
}

using Counted = std::map<int, std::pair<int, int>>;

TEST(ContourLinesTest, AConeHasOneClosedRingAtEachLevelAtItsDistance) {
    // 4,900 feet at row 150, column 300, falling 100 feet every two samples to 0 at 98 away:
    // the 1,000 .. 4,000 foot levels ring it once each.
    const GroundSurface ground = Ground([](int r, int c) { return Cone(r, c, 150, 300, 49); });
    const std::vector<ContourLine> lines = TraceContours(ground, 1000);
    EXPECT_EQ(Counts(lines),
              (Counted{{1000, {1, 0}}, {2000, {1, 0}}, {3000, {1, 0}}, {4000, {1, 0}}}));
    for (const ContourLine& line : lines) {
        // A level of k thousand feet stands where the cone reads 10 k, about 2 x (49 - 10 k)
        // samples out; the hundred-foot steps put it within two samples of that.
        const double expected = 2.0 * (49 - line.feet / 100);
        EXPECT_EQ(line.points.front().row, line.points.back().row) << line.feet;
        EXPECT_EQ(line.points.front().column, line.points.back().column) << line.feet;
        for (const ContourPoint& p : line.points)
            ASSERT_NEAR(std::hypot(p.row - 150, p.column - 300), expected, 2.0) << line.feet;
    }
}

TEST(ContourLinesTest, TwoPeaksShareTheLevelsBelowTheirSaddleAndRingEachOneAbove) {
    // Cones of 4,900 feet 100 columns apart meet at 2,400 feet halfway between: the 1,000 and
    // 2,000 foot lines go round both, the 3,000 and 4,000 foot lines round each peak alone.
    const GroundSurface ground = Ground(
        [](int r, int c) { return std::max(Cone(r, c, 150, 250, 49), Cone(r, c, 150, 350, 49)); });
    EXPECT_EQ(Counts(TraceContours(ground, 1000)),
              (Counted{{1000, {1, 0}}, {2000, {1, 0}}, {3000, {2, 0}}, {4000, {2, 0}}}));
    // At 500 feet a step the 2,500 foot line is the first above the saddle: two rings.
    const Counted fine = Counts(TraceContours(ground, 500));
    EXPECT_EQ(fine.at(2000), (std::pair{1, 0}));
    EXPECT_EQ(fine.at(2500), (std::pair{2, 0}));
}

TEST(ContourLinesTest, ASaddleAcrossTheSheetGivesLinesFromEdgeToEdge) {
    // 3,500 feet at the middle, rising east and west and falling north and south: 100 feet for
    // each 750 of (columns from the middle)^2 - (rows from it)^2. It reads 500 feet at the
    // north and south edges' middles and 15,500 feet at the west edge's: each level from 1,000
    // to 15,000 feet is two open lines, those below the saddle north and south of the middle,
    // those above it east and west. None is closed, none is broken.
    const GroundSurface ground = Ground([](int r, int c) {
        const double dx = c - 300, dy = r - 150;
        return 35 + static_cast<int>(std::lround((dx * dx - dy * dy) / 750));
    });
    const std::vector<ContourLine> lines = TraceContours(ground, 1000);
    Counted expected;
    for (int feet = 1000; feet <= 15000; feet += 1000)
        expected[feet] = {0, 2};
    EXPECT_EQ(Counts(lines), expected);
    for (const ContourLine& line : lines) {
        const bool below = line.feet < 3500;
        for (const ContourPoint& p : line.points) {
            const bool northOrSouth = std::abs(p.row - 150) > std::abs(p.column - 300);
            ASSERT_EQ(northOrSouth, below) << line.feet << " at " << p.row << ", " << p.column;
        }
    }
}

TEST(ContourLinesTest, LevelGroundAndNoIntervalHaveNoLines) {
    const GroundSurface ground = Ground([](int, int) { return 20; });
    EXPECT_TRUE(TraceContours(ground, 1000).empty()) << "2,000 feet everywhere counts as above";
    EXPECT_TRUE(TraceContours(ground, 0).empty());
}

TEST(ContourLinesTest, EveryFifthLevelIsHeavy) {
    EXPECT_TRUE(IsHeavyContour(1000, 200));
    EXPECT_FALSE(IsHeavyContour(800, 200));
    EXPECT_TRUE(IsHeavyContour(10000, 2000));
    EXPECT_FALSE(IsHeavyContour(5000, 2000));
    EXPECT_FALSE(IsHeavyContour(1000, 0));
}

}  // namespace
