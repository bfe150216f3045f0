// The run fill of solid spans, and of bands of them, against the pixel-by-pixel reference.

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gdi/internal/PixelFill.h"

namespace gdi::detail {
namespace {

TEST(PixelFillTest, AgreesWithTheReferenceAtEveryLengthWithoutTouchingItsNeighbours) {
    std::mt19937 random(20240612);
    constexpr COLORREF Guard = 0x00ABCDEF;
    for (int count = 0; count <= 600; ++count) {
        const int offset = count % 5;
        const COLORREF color = random() & 0x00FFFFFF;
        std::vector<COLORREF> fast(static_cast<std::size_t>(count + 10), Guard);
        std::vector<COLORREF> slow = fast;
        FillPixels(fast.data() + offset, count, color);
        FillPixelsReference(slow.data() + offset, count, color);
        ASSERT_EQ(fast, slow) << "count " << count;
        ASSERT_EQ(fast[static_cast<std::size_t>(offset + count)], Guard) << "count " << count;
    }
}

// Bands of rows, each row `count` pixels at `offset` in a line of `pitch`: the version built for
// this processor's widest stores writes exactly the reference's pixels and none beside them.
TEST(PixelFillTest, BandsAgreeWithTheReferenceRowByRowWithoutTouchingTheRest) {
    struct BandCase {
        int rows;
        int count;
        int offset;
    };
    constexpr BandCase Cases[] = {{1, 0, 0},  {3, 1, 2},  {2, 7, 1},  {4, 8, 0},   {5, 9, 3},
                                  {3, 15, 1}, {2, 16, 0}, {6, 17, 4}, {3, 31, 2},  {2, 33, 1},
                                  {7, 37, 5}, {2, 64, 0}, {3, 65, 3}, {1, 600, 7}, {9, 123, 6}};
    constexpr COLORREF Guard = 0x00ABCDEF;
    std::mt19937 random(20261218);
    for (const BandCase& c : Cases) {
        const int pitch = c.offset + c.count + 9;
        const COLORREF color = random() & 0x00FFFFFF;
        std::vector<COLORREF> fast(static_cast<std::size_t>(pitch * (c.rows + 1)), Guard);
        std::vector<COLORREF> slow = fast;
        FillRows(fast.data() + pitch + c.offset, static_cast<std::size_t>(pitch), c.rows, c.count,
                 color);
        for (int y = 1; y <= c.rows; ++y)
            FillPixelsReference(slow.data() + pitch * y + c.offset, c.count, color);
        ASSERT_EQ(fast, slow) << c.rows << " rows of " << c.count;
    }
}

}  // namespace
}  // namespace gdi::detail
