// Exact pixels of rectangles, ellipses, polygons and lines, and exclusive-or round trips.

#include <gtest/gtest.h>

#include <random>
#include <utility>

#include "GdiTestSupport.h"
#include "TestColors.h"

namespace gdi::testing {
namespace {

// Shapes are drawn through a device context onto small bitmaps, and the pixels are compared with a
// picture written as rows of letters, with a rule worked out for each pixel, or with a second
// drawing. A test opens its surface, draws inside withTools with a pen and a brush, and then reads
// bitmap_. The exclusive-or tests rely on drawing the same thing twice giving back the starting
// picture. The random tests near the end use fixed seeds, so a failing round comes back on the
// next run.
HPEN NullPen() {
    return HPEN{GetStockObject(NULL_PEN)};
}
HBRUSH NullBrush() {
    return HBRUSH{GetStockObject(NULL_BRUSH)};
}

struct RectangleCase {
    const char* name;
    int penWidth;  // 0: the null pen
    bool brush;    // red brush, or the null brush
    RECT rect;
    std::vector<std::string> expected;
};

// WithParamInterface adds only GetParam; TestWithParam would bring in a second ::testing::Test
// base beside the one SurfaceTest already has.
class RectangleTest : public SurfaceTest, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(RectangleTest, DrawsExactPixels) {
    const RectangleCase& c = GetParam();
    Open(8, 6);
    WithTools(
        c.penWidth > 0 ? CreatePen(PS_SOLID, c.penWidth, colors::Black) : NullPen(),
        c.brush ? CreateSolidBrush(colors::Red) : NullBrush(), [&] {
            EXPECT_TRUE(Rectangle(surfaceDc, c.rect.left, c.rect.top, c.rect.right, c.rect.bottom));
        });
    EXPECT_EQ(Picture(surfaceBitmap), c.expected);
}

// RECT{1, 1, 5, 4} covers columns 1 to 4 and rows 1 to 3, so a 1-pixel outline leaves two red
// pixels in the middle. The 2-pixel pen on a 6 by 6 rectangle leaves 2 by 2. In the clipped case
// the left side is at column -2, the right at 9 and the bottom at row 8, all off the surface, so
// only the top edge shows, with brush below it.
INSTANTIATE_TEST_SUITE_P(
    EdgeRules, RectangleTest,
    ::testing::Values(
        RectangleCase{"OutlineOnTheBorderRightAndBottomExclusive",
                      1,
                      true,
                      RECT{1, 1, 5, 4},
                      {"........", ".####...", ".#rr#...", ".####...", "........", "........"}},
        RectangleCase{"NullPenLeavesTheWholeRectangleToTheBrush",
                      0,
                      true,
                      RECT{1, 1, 5, 4},
                      {"........", ".rrrr...", ".rrrr...", ".rrrr...", "........", "........"}},
        RectangleCase{"NullBrushDrawsOnlyTheOutline",
                      1,
                      false,
                      RECT{1, 1, 5, 4},
                      {"........", ".####...", ".#..#...", ".####...", "........", "........"}},
        RectangleCase{"WidePenGrowsInwards",
                      2,
                      true,
                      RECT{0, 0, 6, 6},
                      {"######..", "######..", "##rr##..", "##rr##..", "######..", "######.."}},
        RectangleCase{"ReversedCornersAreSwapped",
                      1,
                      true,
                      RECT{5, 4, 1, 1},
                      {"........", ".####...", ".#rr#...", ".####...", "........", "........"}},
        RectangleCase{"OnePixelWideIsAllOutline",
                      1,
                      true,
                      RECT{2, 1, 3, 4},
                      {"........", "..#.....", "..#.....", "..#.....", "........", "........"}},
        RectangleCase{"EmptyDrawsNothing",
                      1,
                      true,
                      RECT{2, 1, 2, 4},
                      {"........", "........", "........", "........", "........", "........"}},
        RectangleCase{"ClippedAtTheSurfaceEdges",
                      1,
                      true,
                      RECT{-2, 3, 10, 9},
                      {"........", "........", "........", "########", "rrrrrrrr", "rrrrrrrr"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

using ShapesTest = SurfaceTest;

TEST_F(ShapesTest, CloseUpSquaresShareTheirFrames) {
    // Squares of 5 pixels drawn from one pixel up and left: 4 x 4 colour blocks on a black grid
    // of lines at 4, 9, 14.
    Open(15, 15, colors::LightGrey);
    const HPEN pen = CreatePen(PS_SOLID, 1, colors::Black);
    const HPEN oldPen = SelectObject(surfaceDc, pen);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            const HBRUSH brush = CreateSolidBrush((r + c) % 2 == 0 ? colors::Red : colors::Blue);
            const HBRUSH oldBrush = SelectObject(surfaceDc, brush);
            Rectangle(surfaceDc, 5 * c - 1, 5 * r - 1, 5 * c + 5, 5 * r + 5);
            SelectObject(surfaceDc, oldBrush);
            DeleteObject(brush);
        }
    }
    SelectObject(surfaceDc, oldPen);
    DeleteObject(pen);
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const bool line = x % 5 == 4 || y % 5 == 4;
            const COLORREF block = (x / 5 + y / 5) % 2 == 0 ? colors::Red : colors::Blue;
            ASSERT_EQ(surfaceBitmap.Pixel(x, y), line ? colors::Black : block) << x << ", " << y;
        }
    }
}

TEST_F(ShapesTest, PatternBrushTilesFromTheSurfaceOriginNotTheShape) {
    // The strip texture: even rows alternate grey and white starting with grey, odd rows grey.
    Bitmap texture(8, 8, colors::LightGrey);
    for (int y = 0; y < 8; y += 2) {
        for (int x = 1; x < 8; x += 2)
            texture.SetPixel(x, y, colors::White);
    }
    const HBITMAP pattern = AdoptBitmap(std::move(texture));
    const HBRUSH brush = CreatePatternBrush(pattern);
    DeleteObject(pattern);  // the brush keeps its own copy
    Open(20, 12, colors::Black);
    WithTools(NullPen(), brush, [&] { Rectangle(surfaceDc, 3, 1, 19, 11); });
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 3 && x < 19 && y >= 1 && y < 11;
            const COLORREF expected = !inside                      ? colors::Black
                                      : (y % 2 == 0 && x % 2 == 1) ? colors::White
                                                                   : colors::LightGrey;
            ASSERT_EQ(surfaceBitmap.Pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

TEST_F(ShapesTest, SolidBrushesMadeAfterPatternBrushesAreDeletedPaintSolid) {
    // Deleted brushes lend their memory to the next ones made: a solid brush made right after
    // pattern brushes went must not keep anything of theirs.
    const HBITMAP pattern = AdoptBitmap(Bitmap(2, 2, colors::Red));
    std::vector<HBRUSH> patterned;
    for (int i = 0; i < 3; ++i)
        patterned.push_back(CreatePatternBrush(pattern));
    DeleteObject(pattern);
    for (const HBRUSH brush : patterned)
        DeleteObject(brush);
    Open(3, 3);
    for (int row = 0; row < 3; ++row) {
        WithTools(NullPen(), CreateSolidBrush(colors::Blue),
                  [&] { Rectangle(surfaceDc, 0, row, 3, row + 1); });
    }
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{"bbb", "bbb", "bbb"}));
}

TEST_F(ShapesTest, PatternBrushFromLogBrushAndSolidFromLogBrush) {
    LOGBRUSH solid;
    solid.lbStyle = BS_SOLID;
    solid.lbColor = colors::Blue;
    Open(4, 3);
    WithTools(NullPen(), CreateBrushIndirect(&solid), [&] { Rectangle(surfaceDc, 0, 0, 2, 3); });
    LOGBRUSH hollow;
    hollow.lbStyle = BS_NULL;
    WithTools(CreatePen(PS_SOLID, 1, colors::Black), CreateBrushIndirect(&hollow),
              [&] { Rectangle(surfaceDc, 1, 0, 4, 3); });
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{"b###", "b#.#", "b###"}));
}

TEST_F(ShapesTest, PolygonFillsEvenOddLeavingTheHole) {
    // Outer square, then a path into an inner square and back: the inner one stays empty.
    const POINT ring[] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0},
                          {2, 2}, {2, 6}, {6, 6}, {6, 2}, {2, 2}};
    Open(10, 9);
    WithTools(NullPen(), CreateSolidBrush(colors::Red),
              [&] { EXPECT_TRUE(Polygon(surfaceDc, ring, 10)); });
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{
                                          "rrrrrrrr..",
                                          "rrrrrrrr..",
                                          "rr....rr..",
                                          "rr....rr..",
                                          "rr....rr..",
                                          "rr....rr..",
                                          "rrrrrrrr..",
                                          "rrrrrrrr..",
                                          "..........",
                                      }));
}

TEST_F(ShapesTest, PolygonOutlineRunsThroughEveryVertex) {
    // Unlike Rectangle, the pen reaches the right and bottom vertices.
    const POINT square[] = {{1, 1}, {5, 1}, {5, 4}, {1, 4}};
    Open(8, 6);
    WithTools(CreatePen(PS_SOLID, 1, colors::Black), CreateSolidBrush(colors::Red),
              [&] { Polygon(surfaceDc, square, 4); });
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{
                                          "........",
                                          ".#####..",
                                          ".#rrr#..",
                                          ".#rrr#..",
                                          ".#####..",
                                          "........",
                                      }));
}

TEST_F(ShapesTest, PolygonsSharingAnEdgeTileWithoutOverlap) {
    // Two quadrilaterals of a 3D-view row, filled with the null pen, meet along x = 4.
    const POINT left[] = {{0, 1}, {4, 3}, {4, 6}, {0, 6}};
    const POINT right[] = {{4, 3}, {8, 0}, {8, 6}, {4, 6}};
    Open(8, 6);
    WithTools(NullPen(), CreateSolidBrush(colors::Red), [&] { Polygon(surfaceDc, left, 4); });
    WithTools(NullPen(), CreateSolidBrush(colors::Blue), [&] { Polygon(surfaceDc, right, 4); });
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{
                                          ".......b",
                                          "r.....bb",
                                          "rrr..bbb",
                                          "rrrrbbbb",
                                          "rrrrbbbb",
                                          "rrrrbbbb",
                                      }));
}

struct LineCase {
    const char* name;
    // Must hold at least one point, since the first is read without a check.
    std::vector<POINT> path;  // MoveTo the first point, LineTo each next
    std::vector<std::string> expected;
};

class LineTest : public SurfaceTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineTest, LeavesOutTheEndPoint) {
    const LineCase& c = GetParam();
    Open(6, 6);
    WithTools(CreatePen(PS_SOLID, 1, colors::Black), NullBrush(), [&] {
        MoveTo(surfaceDc, c.path[0].x, c.path[0].y);
        for (std::size_t i = 1; i < c.path.size(); ++i)
            LineTo(surfaceDc, c.path[i].x, c.path[i].y);
    });
    EXPECT_EQ(Picture(surfaceBitmap), c.expected);
}

// In Steep, y leads and x is 1 plus t / 5 rounded: steps 0 to 2 stay in column 1, steps 3 and 4
// (0.6 and 0.8) move to column 2, and step 5 is the end point and is left out.
// FromOutsideTheSurface takes steps at x = -5 to 2, of which columns 0 to 2 are visible.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineTest,
    ::testing::Values(LineCase{"Horizontal",
                               {{1, 1}, {5, 1}},
                               {"......", ".####.", "......", "......", "......", "......"}},
                      LineCase{"LeftwardsStartsAtItsStart",
                               {{5, 1}, {1, 1}},
                               {"......", "..####", "......", "......", "......", "......"}},
                      LineCase{"Diagonal",
                               {{0, 0}, {4, 4}},
                               {"#.....", ".#....", "..#...", "...#..", "......", "......"}},
                      LineCase{"Steep",
                               {{1, 0}, {2, 5}},
                               {".#....", ".#....", ".#....", "..#...", "..#...", "......"}},
                      LineCase{"ZeroLengthDrawsNothing",
                               {{2, 2}, {2, 2}},
                               {"......", "......", "......", "......", "......", "......"}},
                      LineCase{"ChainDrawsEachJointOnce",
                               {{1, 1}, {4, 1}, {4, 4}},
                               {"......", ".####.", "....#.", "....#.", "......", "......"}},
                      LineCase{"FromOutsideTheSurface",
                               {{-5, 3}, {3, 3}},
                               {"......", "......", "......", "###...", "......", "......"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ShapesTest, PolylineLeavesOutOnlyItsLastPoint) {
    const POINT path[] = {{1, 1}, {4, 1}, {4, 4}, {1, 4}};
    Open(6, 6);
    WithTools(CreatePen(PS_SOLID, 1, colors::Black), NullBrush(),
              [&] { Polyline(surfaceDc, path, 4); });
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{
                                          "......",
                                          ".####.",
                                          "....#.",
                                          "....#.",
                                          "..###.",
                                          "......",
                                      }));
}

TEST_F(ShapesTest, CityMarkerEllipseIsARoundedSixBySix) {
    Open(8, 8, colors::LightGrey);
    WithTools(CreatePen(PS_SOLID, 1, colors::Black), CreateSolidBrush(colors::White),
              [&] { Ellipse(surfaceDc, 4 - 3, 4 - 3, 4 + 3, 4 + 3); });
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{
                                          "gggggggg",
                                          "gg####gg",
                                          "g#....#g",
                                          "g#....#g",
                                          "g#....#g",
                                          "g#....#g",
                                          "gg####gg",
                                          "gggggggg",
                                      }));
}

TEST_F(ShapesTest, LargerEllipseIsSymmetricAndInsideItsRectangle) {
    Open(23, 15, colors::LightGrey);
    WithTools(NullPen(), CreateSolidBrush(colors::Red), [&] { Ellipse(surfaceDc, 1, 1, 22, 14); });
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 23; ++x) {
            const bool filled = surfaceBitmap.Pixel(x, y) == colors::Red;
            if (x == 0 || y == 0 || x == 22 || y == 14) {
                EXPECT_FALSE(filled);
            }
            EXPECT_EQ(filled, surfaceBitmap.Pixel(22 - x, y) == colors::Red) << x << ", " << y;
            EXPECT_EQ(filled, surfaceBitmap.Pixel(x, 14 - y) == colors::Red) << x << ", " << y;
        }
    }
    EXPECT_EQ(surfaceBitmap.Pixel(1, 7),
              colors::Red);  // the ends of the long axis touch the rectangle
    EXPECT_EQ(surfaceBitmap.Pixel(11, 1), colors::Red);
    EXPECT_EQ(surfaceBitmap.Pixel(1, 1), colors::LightGrey);
}

TEST_F(ShapesTest, DottedPenFillsItsGapsOnlyWhenOpaque) {
    for (const int mode : {OPAQUE, TRANSPARENT}) {
        Open(10, 3, colors::LightGrey);
        SetBkMode(surfaceDc, mode);
        WithTools(CreatePen(PS_DOT, 1, colors::Red), NullBrush(),
                  [&] { Rectangle(surfaceDc, 0, 0, 10, 3); });
        EXPECT_EQ(Picture(surfaceBitmap)[0], mode == OPAQUE ? "rr..rr..rr" : "rrggrrggrr");
        EXPECT_EQ(Picture(surfaceBitmap)[1][1], 'g');  // the inside is untouched
    }
}

TEST_F(ShapesTest, SetPixelIgnoresTheDrawingModeAndReportsOutsidePoints) {
    SetROP2(surfaceDc, R2_XORPEN);
    EXPECT_EQ(SetPixel(surfaceDc, 2, 3, 0x01000080), 0x00000080u);  // the flag byte is dropped
    EXPECT_EQ(SetPixel(surfaceDc, 2, 3, 0x00000080), 0x00000080u);
    EXPECT_EQ(GetPixel(surfaceDc, 2, 3), 0x00000080u);
    EXPECT_EQ(SetPixel(surfaceDc, 8, 0, colors::Red), CLR_INVALID);
    EXPECT_EQ(SetPixel(surfaceDc, -1, 0, colors::Red), CLR_INVALID);
}

// Exclusive-or drawing: one call changes exactly the pixels that copy mode would paint, each by
// the pen or brush colour once, and a second call restores the picture.
struct XorCase {
    const char* name;
    int penWidth;
    bool brush;
    // Should make just one painting call. Two calls that overlap would cancel each other on the
    // shared pixels, while the copy-mode picture would still show them painted.
    void (*draw)(HDC);
};

class XorTest : public SurfaceTest, public ::testing::WithParamInterface<XorCase> {};

Bitmap Noise(int width, int height) {
    std::mt19937 random(17);
    Bitmap noise(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            noise.SetPixel(x, y, random() & 0x00FFFFFF);
    }
    return noise;
}

TEST_P(XorTest, OneCallTouchesEachPixelOnceAndTwoRestore) {
    const XorCase& c = GetParam();
    const auto drawWith = [&](int mode) {
        SetROP2(surfaceDc, mode);
        WithTools(CreatePen(PS_SOLID, c.penWidth, colors::White),
                  c.brush ? CreateSolidBrush(colors::Green) : NullBrush(),
                  [&] { c.draw(surfaceDc); });
    };
    // What copy mode paints, on black.
    Open(40, 30, colors::Black);
    drawWith(R2_COPYPEN);
    const Bitmap painted = surfaceBitmap;

    const Bitmap noise = Noise(40, 30);
    surfaceBitmap = noise;
    drawWith(R2_XORPEN);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(surfaceBitmap.Pixel(x, y), noise.Pixel(x, y) ^ painted.Pixel(x, y))
                << "at " << x << ", " << y;
        }
    }
    drawWith(R2_XORPEN);
    EXPECT_EQ(surfaceBitmap, noise);
}

void FocusFrame(HDC dc) {
    Rectangle(dc, 5, 4, 31, 20);
}
// Two pixels by one, so with a 2-pixel pen the opposite sides fall on the same pixels, which must
// still change once.
void TinyFrame(HDC dc) {
    Rectangle(dc, 10, 10, 12, 11);
}
// The segments cross one another and the path ends on its first point, so both the crossings and
// that shared vertex must be counted once.
void CrossingPath(HDC dc) {
    const POINT star[] = {{5, 25}, {20, 2}, {35, 25}, {2, 10}, {38, 10}, {5, 25}};
    Polyline(dc, star, 6);
}
void MeshPath(HDC dc) {  // the 3D view's connection path: back and forth between two rows
    const POINT mesh[] = {{2, 20}, {3, 12}, {9, 11}, {8, 21}, {14, 19}, {15, 10}, {21, 12}};
    Polyline(dc, mesh, 7);
}
void Line(HDC dc) {  // a wide pen's squares overlap from one step to the next
    MoveTo(dc, 1, 2);
    LineTo(dc, 38, 27);
}
// The same star without the repeated point, as Polygon closes it itself. The middle is enclosed
// twice, so even-odd filling leaves it empty.
void StarPolygon(HDC dc) {
    const POINT star[] = {{5, 25}, {20, 2}, {35, 25}, {2, 10}, {38, 10}};
    Polygon(dc, star, 5);
}
void Marker(HDC dc) {
    Ellipse(dc, 10, 10, 16, 16);
}

INSTANTIATE_TEST_SUITE_P(
    RoundTrips, XorTest,
    ::testing::Values(XorCase{"FrameOnePixel", 1, false, FocusFrame},
                      XorCase{"FocusFrameTwoPixels", 2, false, FocusFrame},
                      XorCase{"FrameSmallerThanThePen", 2, false, TinyFrame},
                      XorCase{"FilledRectangle", 1, true, FocusFrame},
                      XorCase{"CrossingPolylineOnePixel", 1, false, CrossingPath},
                      XorCase{"CrossingPolylineTwoPixels", 2, false, CrossingPath},
                      XorCase{"MeshPath", 1, false, MeshPath},
                      XorCase{"LineOnePixel", 1, false, Line},
                      XorCase{"LineTwoPixels", 2, false, Line},
                      XorCase{"FilledStarPolygon", 1, true, StarPolygon},
                      XorCase{"FilledStarPolygonTwoPixels", 2, true, StarPolygon},
                      XorCase{"Ellipse", 1, true, Marker}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(ShapesTest, RandomShapesStayInsideTheClipAndUndoUnderExclusiveOr) {
    // Far-off and huge coordinates too: the work is bounded by the surface, nothing is written
    // outside the clip, and a second exclusive-or call undoes the first.
    std::mt19937 random(99);
    std::uniform_int_distribution<int> near(-10, 40);
    std::uniform_int_distribution<int> far(-(1 << 28), 1 << 28);
    std::uniform_int_distribution<int> pick(0, 5);
    const auto coordinate = [&] { return pick(random) == 0 ? far(random) : near(random); };
    const Bitmap noise = Noise(32, 24);
    const RECT clip{3, 2, 29, 21};
    for (int round = 0; round < 300; ++round) {
        Open(32, 24);
        surfaceBitmap = noise;
        SetClipRect(surfaceDc, clip);
        SetROP2(surfaceDc, R2_XORPEN);
        const int style = pick(random) == 0 ? PS_DOT : PS_SOLID;
        const HPEN pen = CreatePen(style, 1 + pick(random) % 3, 0x00FFFFFF);
        const HBRUSH brush = CreateSolidBrush(0x0000FF00);
        std::vector<POINT> points(static_cast<std::size_t>(2 + pick(random)));
        for (POINT& p : points)
            p = POINT{coordinate(), coordinate()};
        const int shape = round % 5;
        const auto draw = [&] {
            const POINT& a = points[0];
            const POINT& b = points[1];
            const int n = static_cast<int>(points.size());
            if (shape == 0) Rectangle(surfaceDc, a.x, a.y, b.x, b.y);
            if (shape == 1) Ellipse(surfaceDc, a.x, a.y, b.x, b.y);
            if (shape == 2) Polygon(surfaceDc, points.data(), n);
            if (shape == 3) Polyline(surfaceDc, points.data(), n);
            if (shape == 4) {
                MoveTo(surfaceDc, a.x, a.y);
                LineTo(surfaceDc, b.x, b.y);
            }
        };
        WithTools(pen, brush, [&] {
            draw();
            for (int y = 0; y < 24; ++y) {
                for (int x = 0; x < 32; ++x) {
                    const bool inClip =
                        x >= clip.left && x < clip.right && y >= clip.top && y < clip.bottom;
                    if (!inClip) {
                        ASSERT_EQ(surfaceBitmap.Pixel(x, y), noise.Pixel(x, y))
                            << "round " << round;
                    }
                }
            }
            draw();
        });
        ASSERT_EQ(surfaceBitmap, noise) << "round " << round << " shape " << shape;
    }
}

TEST_F(ShapesTest, FocusFrameOfTheDefaultViewChangesOnlyItsTwoPixelBorder) {
    Open(366, 125, colors::Blue);
    SetROP2(surfaceDc, R2_XORPEN);
    WithTools(CreatePen(PS_SOLID, 2, colors::White), NullBrush(),
              [&] { Rectangle(surfaceDc, 200, 44, 258, 79); });
    for (int y = 0; y < 125; ++y) {
        for (int x = 0; x < 366; ++x) {
            const bool inFrame = x >= 200 && x < 258 && y >= 44 && y < 79;
            const bool border = inFrame && (x < 202 || x >= 256 || y < 46 || y >= 77);
            ASSERT_EQ(surfaceBitmap.Pixel(x, y),
                      border ? colors::Blue ^ colors::White : colors::Blue)
                << x << ", " << y;
        }
    }
}

TEST_F(ShapesTest, RectanglesOverTheWholeTargetMatchTheSameRectangleOnALargerOne) {
    // Over the whole target a rectangle's brush is laid as one fill under its frame; on a target
    // two pixels larger all round (the pattern's own period), the same rectangle is drawn span by
    // span.
    std::mt19937 random(20240614);
    const int styles[] = {PS_SOLID, PS_DASH, PS_INSIDEFRAME, PS_NULL};
    Bitmap pattern(2, 2, colors::Red);
    pattern.SetPixel(1, 0, colors::Blue);
    const HBITMAP patternBitmap = AdoptBitmap(std::move(pattern));
    for (int round = 0; round < 400; ++round) {
        const int width = 1 + static_cast<int>(random() % 9);
        const int height = 1 + static_cast<int>(random() % 7);
        const RECT r{-static_cast<int>(random() % 3), -static_cast<int>(random() % 3),
                     width + static_cast<int>(random() % 3),
                     height + static_cast<int>(random() % 3)};
        const int style = styles[random() % 4];
        const int penWidth = 1 + static_cast<int>(random() % 3);
        const int brushKind = static_cast<int>(random() % 3);  // solid, null, pattern
        const int rop = random() % 4 == 0 ? R2_XORPEN : R2_COPYPEN;
        const int background = random() % 2 == 0 ? OPAQUE : TRANSPARENT;
        const auto draw = [&](Bitmap& target, int shift) {
            const HDC dc = CreateSurfaceDC(&target);
            const HPEN pen = CreatePen(style, penWidth, colors::Black);
            const HBRUSH brush = brushKind == 0   ? CreateSolidBrush(colors::Red)
                                 : brushKind == 1 ? NullBrush()
                                                  : CreatePatternBrush(patternBitmap);
            const HPEN oldPen = SelectObject(dc, pen);
            const HBRUSH oldBrush = SelectObject(dc, brush);
            SetROP2(dc, rop);
            SetBkMode(dc, background);
            Rectangle(dc, r.left + shift, r.top + shift, r.right + shift, r.bottom + shift);
            SelectObject(dc, oldPen);
            SelectObject(dc, oldBrush);
            DeleteObject(pen);
            DeleteObject(brush);
            ReleaseSurfaceDC(dc);
        };
        Bitmap whole(width, height);
        whole.Fill(colors::LightGrey);  // a fill still pending, as a reused bitmap's is
        Bitmap larger(width + 4, height + 4, colors::LightGrey);
        draw(whole, 0);
        draw(larger, 2);
        int differ = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                differ += whole.Pixel(x, y) != larger.Pixel(x + 2, y + 2);
        }
        if (differ != 0) {
            ADD_FAILURE() << differ << " pixels differ in round " << round;
            break;
        }
    }
    EXPECT_TRUE(DeleteObject(patternBitmap));
}

TEST_F(ShapesTest, ThinLinesInCopyModeTouchThePixelsExclusiveOrModeTouches) {
    // Copy mode writes 1-pixel lines straight into the rows; exclusive-or mode records the
    // pixels of the general tracer. On black, both leave the pen colour on the same pixels.
    std::mt19937 random(20240615);
    std::uniform_int_distribution<int> coordinate(-40, 72);
    for (int round = 0; round < 300; ++round) {
        const RECT clip{static_cast<int>(random() % 8), static_cast<int>(random() % 8),
                        24 + static_cast<int>(random() % 9), 16 + static_cast<int>(random() % 9)};
        std::vector<POINT> points(2 + random() % 6);
        for (POINT& p : points) {
            p = POINT{coordinate(random), coordinate(random)};
            if (random() % 4 == 0) p.x = random() % 2 == 0 ? -100000 : 100000;  // long and cut
        }
        Bitmap results[2];
        for (const int rop : {R2_COPYPEN, R2_XORPEN}) {
            Open(32, 24, colors::Black);
            SetClipRect(surfaceDc, clip);
            SetROP2(surfaceDc, rop);
            WithTools(CreatePen(PS_SOLID, 1, colors::Red), NullBrush(),
                      [&] { Polyline(surfaceDc, points.data(), static_cast<int>(points.size())); });
            results[rop == R2_XORPEN] = surfaceBitmap;
        }
        ASSERT_EQ(results[0], results[1]) << "round " << round;
    }
}

TEST(BitmapFillTest, APendingFillReadsAsFilledEverywhere) {
    Bitmap bitmap(5, 3, colors::Blue);
    bitmap.Fill(colors::Red);
    const Bitmap copy = bitmap;
    EXPECT_EQ(copy, Bitmap(5, 3, colors::Red));
    bitmap.SetPixel(4, 2, colors::Black);
    EXPECT_EQ(bitmap.Pixel(0, 0), colors::Red);
    EXPECT_EQ(bitmap.Pixel(4, 2), colors::Black);
    bitmap.Fill(colors::White);
    bitmap.Resize(6, 3, colors::Blue);
    EXPECT_EQ(bitmap.Pixel(4, 2), colors::White);
    EXPECT_EQ(bitmap.Pixel(5, 0), colors::Blue);
}

}  // namespace
}  // namespace gdi::testing
