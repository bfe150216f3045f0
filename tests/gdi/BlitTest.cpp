// Block transfers: plain copies with clipping, constant fills, and stretching.

#include <gtest/gtest.h>

#include <random>

#include "GdiTestSupport.h"
#include "MemorySurface.h"
#include "TestColors.h"
#include "gdi/internal/Stretch.h"

namespace gdi::testing {
namespace {

using BlitTest = SurfaceTest;

// Source pixel (x, y) gets a colour of its own, so every copied pixel shows where it came from.
COLORREF Marker(int x, int y) {
    // RGB keeps eight bits per channel, so markers stay distinct for coordinates up to 254. The
    // added 1 and the fixed 7 keep every marker on these small surfaces apart from both white and
    // black.
    return RGB(x + 1, y + 1, 7);
}

void FillWithMarkers(Bitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, Marker(x, y));
    }
}

// The first four numbers place the block on the destination; srcX and srcY name the source pixel
// meant for its top left corner, and may lie outside the source. The name becomes part of the
// test's name, so it must be unique and made of letters, digits or underscores.
struct CopyCase {
    const char* name;
    int x, y, width, height, srcX, srcY;
};

class BitBltTest : public SurfaceTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(BitBltTest, CopiesWhatBothSidesHaveAndLeavesTheRest) {
    const CopyCase& c = GetParam();
    MemorySurface source(surfaceDc, 6, 5);
    FillWithMarkers(source.Pixels());
    EXPECT_TRUE(
        BitBlt(surfaceDc, c.x, c.y, c.width, c.height, source.Dc(), c.srcX, c.srcY, SRCCOPY));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const int sx = x - c.x + c.srcX;
            const int sy = y - c.y + c.srcY;
            const bool inBlock = x >= c.x && x < c.x + c.width && y >= c.y && y < c.y + c.height;
            const bool sourceExists = sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
            ASSERT_EQ(surfaceBitmap.Pixel(x, y),
                      inBlock && sourceExists ? Marker(sx, sy) : colors::White)
                << "at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clipping, BitBltTest,
    ::testing::Values(CopyCase{"Inside", 1, 2, 3, 2, 1, 1},
                      CopyCase{"PastTheTopLeftEdge", -2, -1, 5, 4, 0, 0},
                      CopyCase{"PastTheBottomRightEdge", 5, 6, 6, 5, 0, 0},
                      // The control strip copies a block wider than its picture.
                      CopyCase{"SourceNarrowerThanTheBlock", 0, 0, 8, 4, 0, 0},
                      CopyCase{"SourceStartsOutside", 0, 0, 4, 4, -2, 3},
                      CopyCase{"WhollyOutside", 9, 0, 3, 3, 0, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(BlitTest, ClipRectangleOfTheDestinationApplies) {
    MemorySurface source(surfaceDc, 8, 8);
    FillWithMarkers(source.Pixels());
    SetClipRect(surfaceDc, RECT{2, 3, 4, 8});
    BitBlt(surfaceDc, 0, 0, 8, 8, source.Dc(), 0, 0, SRCCOPY);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool clipped = x >= 2 && x < 4 && y >= 3;
            ASSERT_EQ(surfaceBitmap.Pixel(x, y), clipped ? Marker(x, y) : colors::White)
                << x << ", " << y;
        }
    }
}

TEST_F(BlitTest, BlacknessNeedsNoSource) {
    // The start-up picture blackens its new bitmap before drawing on it.
    MemorySurface picture(surfaceDc, 5, 4);
    picture.Pixels() = Bitmap(5, 4, colors::Red);
    EXPECT_TRUE(BitBlt(picture.Dc(), 0, 0, 5, 4, HDC{}, 0, 0, BLACKNESS));
    EXPECT_EQ(picture.Pixels(), Bitmap(5, 4, colors::Black));
}

TEST_F(BlitTest, OverlappingCopyWithinOneSurfaceReadsBeforeWriting) {
    FillWithMarkers(surfaceBitmap);
    const Bitmap before = surfaceBitmap;
    BitBlt(surfaceDc, 1, 1, 7, 7, surfaceDc, 0, 0, SRCCOPY);
    for (int y = 1; y < 8; ++y) {
        for (int x = 1; x < 8; ++x)
            ASSERT_EQ(surfaceBitmap.Pixel(x, y), before.Pixel(x - 1, y - 1));
    }
}

TEST_F(BlitTest, UnknownOperationsAreRefused) {
    MemorySurface source(surfaceDc, 2, 2);
    EXPECT_FALSE(BitBlt(surfaceDc, 0, 0, 2, 2, source.Dc(), 0, 0, 0x00123456));
    EXPECT_FALSE(StretchBlt(surfaceDc, 0, 0, 2, 2, source.Dc(), 0, 0, 2, 2, 0x00123456));
    EXPECT_EQ(surfaceBitmap, Bitmap(8, 8, colors::White));
}

TEST_F(BlitTest, ShrinkingKeepsEveryOnePixelBlackLine) {
    // The overview image, 300 x 300, shrunk into the main view's 275 x 125 panel.
    Open(366, 125, colors::LightGrey);
    MemorySurface overview(surfaceDc, 303, 303);
    for (const int line : {0, 1, 77, 150, 298, 299}) {
        Bitmap& image = overview.Pixels();
        image = Bitmap(303, 303, colors::White);
        for (int i = 0; i < 300; ++i) {
            image.SetPixel(line, i, colors::Black);  // a column
            image.SetPixel(i, line, colors::Black);  // and a row
        }
        EXPECT_TRUE(StretchBlt(surfaceDc, 91, 0, 275, 125, overview.Dc(), 0, 0, 300, 300, SRCCOPY));
        const int column = 91 + line * 275 / 300;
        const int row = line * 125 / 300;
        for (int y = 0; y < 125; ++y) {
            for (int x = 91; x < 366; ++x) {
                const COLORREF expected = (x == column || y == row) ? colors::Black : colors::White;
                ASSERT_EQ(surfaceBitmap.Pixel(x, y), expected)
                    << "line " << line << " at " << x << ", " << y;
            }
        }
        EXPECT_EQ(surfaceBitmap.Pixel(90, 10), colors::LightGrey);
    }
}

TEST_F(BlitTest, ShrinkingCombinesDroppedPixelsByAnd) {
    MemorySurface source(surfaceDc, 3, 1);
    Bitmap& s = source.Pixels();
    s.SetPixel(0, 0, 0x00F0F0F0);
    s.SetPixel(1, 0, 0x000F0FFF);
    s.SetPixel(2, 0, 0x00FFFF0F);
    Open(1, 1);
    StretchBlt(surfaceDc, 0, 0, 1, 1, source.Dc(), 0, 0, 3, 1, SRCCOPY);
    EXPECT_EQ(surfaceBitmap.Pixel(0, 0), 0x00F0F0F0u & 0x000F0FFFu & 0x00FFFF0Fu);
}

TEST_F(BlitTest, EnlargingRepeatsPixels) {
    MemorySurface source(surfaceDc, 2, 2);
    Bitmap& s = source.Pixels();
    s.SetPixel(0, 0, colors::Red);
    s.SetPixel(1, 0, colors::Blue);
    s.SetPixel(0, 1, colors::LightGrey);
    s.SetPixel(1, 1, colors::Black);
    Open(5, 6);
    StretchBlt(surfaceDc, 0, 0, 4, 6, source.Dc(), 0, 0, 2, 2, SRCCOPY);
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{
                                          "rrbb.",
                                          "rrbb.",
                                          "rrbb.",
                                          "gg##.",
                                          "gg##.",
                                          "gg##.",
                                      }));
}

TEST_F(BlitTest, StretchNeedsPositiveSizes) {
    MemorySurface source(surfaceDc, 2, 2);
    EXPECT_FALSE(StretchBlt(surfaceDc, 0, 0, -4, 4, source.Dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_FALSE(StretchBlt(surfaceDc, 0, 0, 4, 4, source.Dc(), 0, 0, 2, 0, SRCCOPY));
}

TEST(StretchTest, FastPathAgreesWithTheReference) {
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> size(1, 24);
    std::uniform_int_distribution<int> offset(-4, 10);
    std::uniform_int_distribution<std::uint32_t> colour(0, 0x00FFFFFF);
    const std::uint32_t ops[] = {SRCCOPY, SRCAND, SRCPAINT, SRCINVERT};
    int changed = 0;
    for (int round = 0; round < 400; ++round) {
        Bitmap src(size(random), size(random));
        for (int y = 0; y < src.Height(); ++y) {
            for (int x = 0; x < src.Width(); ++x)
                src.SetPixel(x, y, colour(random));
        }
        Bitmap fast(20, 16);
        for (int y = 0; y < fast.Height(); ++y) {
            for (int x = 0; x < fast.Width(); ++x)
                fast.SetPixel(x, y, colour(random));
        }
        const Bitmap before = fast;
        Bitmap reference = fast;
        const detail::StretchGeometry g{offset(random), offset(random), size(random), size(random),
                                        offset(random), offset(random), size(random), size(random)};
        const RECT clip{offset(random) / 2, offset(random) / 2, 20 - offset(random) / 3,
                        16 - offset(random) / 3};
        const std::uint32_t op = ops[round % 4];
        detail::StretchAnd(fast, clip, src, g, op);
        detail::StretchAndReference(reference, clip, src, g, op);
        ASSERT_EQ(fast, reference) << "round " << round;
        changed += fast != before ? 1 : 0;
    }
    EXPECT_GT(changed, 150);  // many random cases land on the destination
}

}  // namespace
}  // namespace gdi::testing
