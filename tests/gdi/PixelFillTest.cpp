// The run fill of solid spans against its pixel-by-pixel reference.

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

}  // namespace
}  // namespace gdi::detail
