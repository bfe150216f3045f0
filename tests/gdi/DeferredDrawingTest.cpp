// Drawing kept on large memory surfaces and drawn later in bands of rows gives exactly the pixels
// of drawing at once: random scenes of polygons, polylines, rectangles and lines with wide,
// dashed and null pens, reaching outside the surface and its clip, mixed with calls that are
// never kept (pixels read and written, ellipses, exclusive-or, blits of the surface onto itself),
// and a blit into another bitmap that copies each band as soon as it is drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "CaseName.h"
#include "MemorySurface.h"
#include "TestColors.h"
#include "gdi/BandedDrawing.h"
#include "gdi/Diagnostics.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"

namespace gdi::testing {
namespace {

constexpr int Width = 157;  // no band height divides the surface evenly
constexpr int Height = 203;

BandedDrawing AtOnce() {
    return BandedDrawing{std::numeric_limits<std::size_t>::max(), 0, 1};
}

BandedDrawing Banded(int rows, int threads) {
    return BandedDrawing{0, rows, threads};
}

// Sets the banded drawing for one test and puts the program's back afterwards.
class BandedDrawingScope {
public:
    explicit BandedDrawingScope(const BandedDrawing& settings) : saved_(CurrentBandedDrawing()) {
        SetBandedDrawing(settings);
    }
    ~BandedDrawingScope() { SetBandedDrawing(saved_); }
    BandedDrawingScope(const BandedDrawingScope&) = delete;
    BandedDrawingScope& operator=(const BandedDrawingScope&) = delete;

private:
    BandedDrawing saved_;
};

// One random scene: the same seed gives the same calls.
class Scene {
public:
    // `shapesOnly`: only calls that are kept, so the surface is a fill and kept calls throughout.
    explicit Scene(std::uint32_t seed, bool shapesOnly = false)
        : random_(seed), shapesOnly_(shapesOnly) {}

    // Draws the scene on `dc` and returns every pixel read along the way, in order.
    std::vector<COLORREF> Play(HDC dc, int steps) {
        std::vector<COLORREF> reads;
        for (int i = 0; i < steps; ++i)
            Step(dc, reads);
        return reads;
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    COLORREF Color() { return static_cast<COLORREF>(Pick(0, 0xFFFFFF)); }

    // Mostly near the surface, sometimes far beyond it.
    POINT Point() {
        if (Pick(0, 9) == 0) return POINT{Pick(-3000, 3000), Pick(-3000, 3000)};
        return POINT{Pick(-40, Width + 40), Pick(-40, Height + 40)};
    }
    std::vector<POINT> Points(int low, int high) {
        std::vector<POINT> list(static_cast<std::size_t>(Pick(low, high)));
        for (POINT& p : list)
            p = Point();
        return list;
    }

    HPEN Pen() {
        static constexpr int Styles[] = {PS_SOLID,   PS_DASH,       PS_DOT,
                                         PS_DASHDOT, PS_DASHDOTDOT, PS_NULL};
        const int style = Styles[Pick(0, 5)];
        const int width = style == PS_SOLID ? Pick(1, 4) : 1;
        return CreatePen(style, width, Color());
    }
    HBRUSH Brush() {
        return Pick(0, 3) == 0 ? HBRUSH{GetStockObject(NULL_BRUSH)} : CreateSolidBrush(Color());
    }

    // Draws with a fresh pen and brush, the background as the scene chose it.
    template <class Draw>
    void WithTools(HDC dc, Draw draw) {
        const HPEN newPen = Pen();
        const HBRUSH newBrush = Brush();
        const HPEN oldPen = SelectObject(dc, newPen);
        const HBRUSH oldBrush = SelectObject(dc, newBrush);
        SetBkMode(dc, Pick(0, 1) == 0 ? OPAQUE : TRANSPARENT);
        SetBkColor(dc, Color());
        draw();
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(newPen);
        DeleteObject(newBrush);
    }

    // Mostly shapes that are kept, so a surface keeps runs of them between the other calls.
    void Step(HDC dc, std::vector<COLORREF>& reads) {
        const int kind = shapesOnly_ ? Pick(0, 31) : Pick(0, 39);
        switch (kind < 32 ? kind % 8 : kind - 24) {
            case 0:
            case 1:
            case 2: {
                const std::vector<POINT> list = Points(3, 8);
                WithTools(dc, [&] { Polygon(dc, list.data(), static_cast<int>(list.size())); });
                break;
            }
            case 3:
            case 4: {
                const std::vector<POINT> list = Points(2, 6);
                WithTools(dc, [&] { Polyline(dc, list.data(), static_cast<int>(list.size())); });
                break;
            }
            case 5:
            case 6: {
                const POINT a = Point();
                const POINT b = Point();
                WithTools(dc, [&] { Rectangle(dc, a.x, a.y, b.x, b.y); });
                break;
            }
            case 7: {
                const POINT a = Point();
                const POINT b = Point();
                WithTools(dc, [&] {
                    MoveTo(dc, a.x, a.y);
                    LineTo(dc, b.x, b.y);
                });
                break;
            }
            case 8: {  // never kept: reads and writes of single pixels
                const int x = Pick(0, Width - 1);
                const int y = Pick(0, Height - 1);
                reads.push_back(GetPixel(dc, x, y));
                SetPixel(dc, Pick(0, Width - 1), Pick(0, Height - 1), Color());
                break;
            }
            case 9: {  // never kept: an ellipse, or a rectangle in exclusive-or mode
                const POINT a = Point();
                const POINT b = Point();
                if (Pick(0, 1) == 0) {
                    WithTools(dc, [&] { Ellipse(dc, a.x, a.y, b.x, b.y); });
                } else {
                    SetROP2(dc, R2_XORPEN);
                    WithTools(dc, [&] { Rectangle(dc, a.x, a.y, b.x, b.y); });
                    SetROP2(dc, R2_COPYPEN);
                }
                break;
            }
            case 10:  // the surface copied onto itself, overlapping
                BitBlt(dc, Pick(-20, 20), Pick(-20, 20), Width, Height, dc, 0, 0, SRCCOPY);
                break;
            case 11:  // drawing limited to a part of the surface, or not
                if (Pick(0, 1) == 0) {
                    const POINT a = Point();
                    const POINT b = Point();
                    SetClipRect(dc, RECT{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                         std::max(a.y, b.y)});
                } else {
                    ResetClipRect(dc);
                }
                break;
        }
    }

    std::mt19937 random_;
    bool shapesOnly_;
};

// The blit of each scene into a window bitmap: the surface from (SourceX, SourceY) placed at
// (WindowX, WindowY), shifted both ways, and reaching past the window's right edge.
constexpr int WindowWidth = Width - 30;
constexpr int WindowHeight = Height + 20;
constexpr int WindowX = -5;
constexpr int WindowY = 17;
constexpr int SourceX = 11;
constexpr int SourceY = 3;

struct Drawn {
    Bitmap pixels;
    Bitmap window;  // what a blit of the surface, shifted both ways, copied into another bitmap
    std::vector<COLORREF> reads;
    std::size_t drawnByTheBlit;     // kept calls drawn by the blit
    std::size_t drawnAfterTheBlit;  // and those drawn again when the surface is read
};

Drawn DrawScene(std::uint32_t seed, const BandedDrawing& settings, bool shapesOnly = false) {
    const BandedDrawingScope scope(settings);
    MemorySurface surface(HDC{}, Width, Height);
    Scene scene(seed, shapesOnly);
    std::vector<COLORREF> reads = scene.Play(surface.Dc(), 80);
    // The blit is the first to reach what the scene kept last: it is drawn band by band and
    // copied as each band is done. Rows and columns of the window beyond the surface stay white.
    Bitmap window(WindowWidth, WindowHeight, colors::White);
    const HDC windowDc = CreateSurfaceDC(&window);
    const std::size_t beforeTheBlit = DeferredCallsDrawn();
    BitBlt(windowDc, WindowX, WindowY, Width, Height, surface.Dc(), SourceX, SourceY, SRCCOPY);
    const std::size_t afterTheBlit = DeferredCallsDrawn();
    ReleaseSurfaceDC(windowDc);
    Bitmap pixels = surface.Pixels();
    return Drawn{std::move(pixels), std::move(window), std::move(reads),
                 afterTheBlit - beforeTheBlit, DeferredCallsDrawn() - afterTheBlit};
}

// What that blit leaves, read pixel by pixel from the finished surface.
Bitmap WindowReference(const Bitmap& surface) {
    Bitmap window(WindowWidth, WindowHeight, colors::White);
    for (int y = std::max(WindowY, 0); y < WindowY + Height; ++y) {
        for (int x = std::max(WindowX, 0); x < WindowX + Width; ++x) {
            const int sx = x - WindowX + SourceX;
            const int sy = y - WindowY + SourceY;
            if (surface.Contains(sx, sy)) window.SetPixel(x, y, surface.Pixel(sx, sy));
        }
    }
    return window;
}

struct BandCase {
    int rows;
    int threads;
};

class DeferredDrawingScenes : public ::testing::TestWithParam<BandCase> {};

TEST_P(DeferredDrawingScenes, BandsGiveThePixelsOfDrawingAtOnce) {
    const BandCase& c = GetParam();
    const LiveObjects before = CountLiveObjects();
    const std::size_t drawnBefore = DeferredCallsDrawn();
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const Drawn atOnce = DrawScene(seed, AtOnce());
        const Drawn banded = DrawScene(seed, Banded(c.rows, c.threads));
        EXPECT_EQ(banded.reads, atOnce.reads) << "seed " << seed;
        ASSERT_TRUE(banded.pixels == atOnce.pixels) << "seed " << seed;
        ASSERT_TRUE(atOnce.window == WindowReference(atOnce.pixels)) << "seed " << seed;
        ASSERT_TRUE(banded.window == atOnce.window) << "seed " << seed;
    }
    EXPECT_GT(DeferredCallsDrawn(), drawnBefore + 1000) << "the bands drew the scenes' shapes";
    EXPECT_EQ(CountLiveObjects(), before);
}

// A surface of nothing but a fill and kept shapes is copied band by band from memory of the
// bands' own, and keeps its calls: read afterwards, it draws them again, to the same pixels.
TEST_P(DeferredDrawingScenes, ShapesOnlyAreCopiedFromBandsAndStayKept) {
    const BandCase& c = GetParam();
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const Drawn atOnce = DrawScene(seed, AtOnce(), true);
        const Drawn banded = DrawScene(seed, Banded(c.rows, c.threads), true);
        ASSERT_TRUE(banded.window == atOnce.window) << "seed " << seed;
        ASSERT_TRUE(banded.pixels == atOnce.pixels) << "seed " << seed;
        EXPECT_GT(banded.drawnByTheBlit, 0u) << "seed " << seed;
        EXPECT_EQ(banded.drawnAfterTheBlit, banded.drawnByTheBlit) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Bands, DeferredDrawingScenes,
                         ::testing::Values(BandCase{1, 1}, BandCase{3, 1}, BandCase{64, 1},
                                           BandCase{1, 2}, BandCase{3, 2}, BandCase{64, 2},
                                           BandCase{7, 3}),
                         [](const ::testing::TestParamInfo<BandCase>& row) {
                             return "Rows" + std::to_string(row.param.rows) + "Threads" +
                                    std::to_string(row.param.threads);
                         });

// What reaches the pixels of a surface with kept calls sees them drawn, in order.
class DeferredDrawingReaders : public ::testing::Test {
protected:
    void SetUp() override { SetBandedDrawing(Banded(16, 2)); }
    void TearDown() override { SetBandedDrawing(saved); }

    // A red square kept on the surface.
    void KeepRedSquare() {
        const HBRUSH red = CreateSolidBrush(colors::Red);
        const HBRUSH old = SelectObject(surface.Dc(), red);
        SelectObject(surface.Dc(), HPEN{GetStockObject(NULL_PEN)});
        Rectangle(surface.Dc(), 10, 10, 20, 20);
        SelectObject(surface.Dc(), old);
        DeleteObject(red);
    }

    BandedDrawing saved = CurrentBandedDrawing();
    MemorySurface surface{HDC{}, Width, Height};
};

TEST_F(DeferredDrawingReaders, ABlitFromTheSurfaceCopiesKeptShapes) {
    KeepRedSquare();
    Bitmap window(30, 30, colors::White);
    const HDC windowDc = CreateSurfaceDC(&window);
    BitBlt(windowDc, 0, 0, 30, 30, surface.Dc(), 0, 0, SRCCOPY);
    EXPECT_EQ(window.Pixel(15, 15), colors::Red);
    EXPECT_EQ(window.Pixel(5, 5), colors::Black);
    ReleaseSurfaceDC(windowDc);
}

// Columns 12 .. 31 and rows 8 .. 32 of the surface, which holds the red square (10 .. 19 both
// ways) on black, blitted to a corner of a white window: the square's part from column 12 on
// lands at x 0 .. 7 and y 2 .. 11 of the copy; the columns left of the copy, which a window in the
// first row or column has no room for, change nothing.
struct MiddleBlitCase {
    const char* name;
    int x;
    int y;
};

class DeferredDrawingMiddleBlit : public DeferredDrawingReaders,
                                  public ::testing::WithParamInterface<MiddleBlitCase> {};

TEST_P(DeferredDrawingMiddleBlit, CopiesOnlyTheMiddle) {
    const MiddleBlitCase& c = GetParam();
    KeepRedSquare();
    Bitmap window(40, 40, colors::White);
    const HDC windowDc = CreateSurfaceDC(&window);
    BitBlt(windowDc, c.x, c.y, 20, 25, surface.Dc(), 12, 8, SRCCOPY);
    ReleaseSurfaceDC(windowDc);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            const int u = x - c.x;
            const int v = y - c.y;
            const bool copied = u >= 0 && u < 20 && v >= 0 && v < 25;
            const bool square = u >= 0 && u < 8 && v >= 2 && v < 12;
            const COLORREF expected = !copied  ? colors::White
                                      : square ? colors::Red
                                               : colors::Black;
            ASSERT_EQ(window.Pixel(x, y), expected) << "at " << x << ", " << y;
        }
    }
    // The surface keeps its calls and its pixels.
    EXPECT_EQ(GetPixel(surface.Dc(), 11, 10), colors::Red);
    EXPECT_EQ(GetPixel(surface.Dc(), 9, 10), colors::Black);
}

INSTANTIATE_TEST_SUITE_P(Corners, DeferredDrawingMiddleBlit,
                         ::testing::Values(MiddleBlitCase{"TopLeft", 0, 0},
                                           MiddleBlitCase{"SecondRow", 0, 1},
                                           MiddleBlitCase{"Inside", 3, 5},
                                           MiddleBlitCase{"PastTheRightEdge", 30, 5}),
                         [](const ::testing::TestParamInfo<MiddleBlitCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(DeferredDrawingReaders, AFillOfTheWholeBitmapHidesKeptShapes) {
    KeepRedSquare();
    surface.Pixels().Fill(colors::Blue);
    EXPECT_EQ(GetPixel(surface.Dc(), 15, 15), colors::Blue);
}

TEST_F(DeferredDrawingReaders, ACopyOfTheBitmapHasKeptShapesAndTheOriginalKeepsThem) {
    KeepRedSquare();
    const Bitmap copy = surface.Pixels();
    EXPECT_EQ(copy.Pixel(15, 15), colors::Red);
    EXPECT_EQ(GetPixel(surface.Dc(), 15, 15), colors::Red);
}

TEST_F(DeferredDrawingReaders, ASurfaceBelowTheThresholdDrawsAtOnce) {
    SetBandedDrawing(BandedDrawing{std::size_t{Width} * Height + 1, 16, 2});
    const std::size_t drawnBefore = DeferredCallsDrawn();
    KeepRedSquare();
    EXPECT_EQ(GetPixel(surface.Dc(), 15, 15), colors::Red);
    EXPECT_EQ(DeferredCallsDrawn(), drawnBefore);
}

}  // namespace
}  // namespace gdi::testing
