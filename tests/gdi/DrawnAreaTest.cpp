// What drawing through a surface DC reports as changed: every changed pixel lies in the reported
// rectangles, each call's reach is clipped as its drawing is, and a DC drawing in many places
// keeps a few rectangles, not one per call.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GdiTestSupport.h"
#include "TestColors.h"

namespace gdi::testing {
namespace {

bool Covered(const std::vector<RECT>& rects, int x, int y) {
    // An empty list covers nothing, so with no reported rectangles every changed pixel counts as
    // left out.
    for (const RECT& r : rects)
        if (r.Contains(x, y)) return true;
    return false;
}

// The pixels that differ between two pictures of the same size, none of them outside `rects`.
int ChangedOutside(const Bitmap& before, const Bitmap& after, const std::vector<RECT>& rects) {
    int outside = 0;
    for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x)
            outside += before.Pixel(x, y) != after.Pixel(x, y) && !Covered(rects, x, y);
    return outside;
}

class DrawnAreaTest : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        Open(40, 30);
    }
};

struct DrawCase {
    const char* name;
    std::function<void(HDC)> draw;
    std::vector<RECT> expected;  // worked out from the call's corners and the 40 x 30 surface
};

class DrawnByOneCall : public DrawnAreaTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawnByOneCall, IsWhatTheCallReachedClippedToTheSurface) {
    const DrawCase& c = GetParam();
    const Bitmap before = surfaceBitmap;
    c.draw(surfaceDc);
    EXPECT_EQ(DrawnAreas(surfaceDc), c.expected);
    EXPECT_EQ(ChangedOutside(before, surfaceBitmap, DrawnAreas(surfaceDc)), 0);
}

// Runs `draw` at once with a blue brush selected. The old brush goes back first because a selected
// object cannot be deleted. The pen is left as it is.
void Blue(HDC dc, const std::function<void()>& draw) {
    const HBRUSH brush = CreateSolidBrush(colors::Blue);
    const HBRUSH old = SelectObject(dc, brush);
    draw();
    SelectObject(dc, old);
    DeleteObject(brush);
}

// Right and bottom are exclusive throughout: the single pixel (5, 6) is reported as {5, 6, 6, 7},
// and a rectangle to (60, 50) ends at (40, 30).
INSTANTIATE_TEST_SUITE_P(
    Calls, DrawnByOneCall,
    ::testing::Values(
        DrawCase{"Nothing", [](HDC) {}, {}},
        DrawCase{"GetPixelChangesNothing", [](HDC dc) { GetPixel(dc, 3, 3); }, {}},
        DrawCase{"SetPixel", [](HDC dc) { SetPixel(dc, 5, 6, colors::Red); }, {{5, 6, 6, 7}}},
        DrawCase{"SetPixelOutside", [](HDC dc) { SetPixel(dc, 45, 6, colors::Red); }, {}},
        DrawCase{"Rectangle",
                 [](HDC dc) { Blue(dc, [dc] { Rectangle(dc, 10, 10, 20, 15); }); },
                 {{10, 10, 20, 15}}},
        DrawCase{"RectanglePastTheCorner",
                 [](HDC dc) { Blue(dc, [dc] { Rectangle(dc, 30, 20, 60, 50); }); },
                 {{30, 20, 40, 30}}},
        DrawCase{"RectangleInAClip",
                 [](HDC dc) {
                     // The reported area is the overlap of clip and shape: left and top come from
                     // the rectangle, right and bottom from the clip.
                     SetClipRect(dc, RECT{0, 0, 12, 9});
                     Blue(dc, [dc] { Rectangle(dc, 5, 5, 30, 30); });
                 },
                 {{5, 5, 12, 9}}},
        DrawCase{"Blit",
                 [](HDC dc) {
                     const HDC memory = CreateCompatibleDC(HDC{});
                     const HBITMAP bitmap = CreateCompatibleBitmap(memory, 5, 4);
                     const HBITMAP old = SelectObject(memory, bitmap);
                     BitBlt(dc, 3, 4, 5, 4, memory, 0, 0, SRCCOPY);
                     // The bitmap has to leave the context before it can be deleted.
                     SelectObject(memory, old);
                     DeleteObject(bitmap);
                     DeleteDC(memory);
                 },
                 {{3, 4, 8, 8}}},
        DrawCase{"BlackBlockPastTheLeft",
                 [](HDC dc) { BitBlt(dc, -3, 2, 6, 6, HDC{}, 0, 0, BLACKNESS); },
                 {{0, 2, 3, 8}}},
        DrawCase{"TwoApart",
                 [](HDC dc) {
                     // Joining these two would report {1, 1, 31, 21}, 600 pixels for two changed
                     // ones, so they must stay apart.
                     SetPixel(dc, 1, 1, colors::Red);
                     SetPixel(dc, 30, 20, colors::Red);
                 },
                 {{1, 1, 2, 2}, {30, 20, 31, 21}}},
        DrawCase{"ALargerOneHoldsTheFirst",
                 [](HDC dc) {
                     // This pixel's area lies inside the rectangle drawn next and must be absorbed
                     // by it. The last pixel falls inside that rectangle too and must add nothing.
                     SetPixel(dc, 12, 12, colors::Red);
                     Blue(dc, [dc] { Rectangle(dc, 10, 10, 20, 15); });
                     SetPixel(dc, 11, 11, colors::Red);
                 },
                 {{10, 10, 20, 15}}}),
    [](const auto& param) { return std::string(param.param.name); });

// Lines and text reach a little past their ends and cells; what matters is that nothing they
// change is left out and that the area stays near them.
TEST_F(DrawnAreaTest, LinesPolygonsAndTextLeaveNoChangedPixelOut) {
    const Bitmap before = surfaceBitmap;
    MoveTo(surfaceDc, 2, 2);
    LineTo(surfaceDc, 12, 7);
    const POINT triangle[] = {{20, 3}, {35, 8}, {24, 14}};
    Blue(surfaceDc, [this, &triangle] { Polygon(surfaceDc, triangle, 3); });
    const HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    const HFONT oldFont = SelectObject(surfaceDc, font);
    TextOut(surfaceDc, 4, 16, "Ab");
    SelectObject(surfaceDc, oldFont);
    DeleteObject(font);
    const std::vector<RECT> drawn = DrawnAreas(surfaceDc);
    EXPECT_EQ(ChangedOutside(before, surfaceBitmap, drawn), 0);
    for (const RECT& r : drawn)
        EXPECT_LT(r.Width() * r.Height(), 40 * 30 / 3) << "kept near";
}

TEST_F(DrawnAreaTest, ManyCallsApartKeepAFewRectanglesCoveringThemAll) {
    const Bitmap before = surfaceBitmap;
    for (int i = 0; i < 30; ++i)
        SetPixel(surfaceDc, i, (i * 7) % 30, colors::Red);
    const std::vector<RECT> drawn = DrawnAreas(surfaceDc);
    EXPECT_LE(drawn.size(), 16u);
    EXPECT_EQ(ChangedOutside(before, surfaceBitmap, drawn), 0);
}

TEST(DrawnAreas, AMemoryDCReportsNone) {
    const HDC memory = CreateCompatibleDC(HDC{});
    const HBITMAP bitmap = CreateCompatibleBitmap(memory, 10, 10);
    const HBITMAP old = SelectObject(memory, bitmap);
    SetPixel(memory, 1, 1, colors::Red);
    // The pixel was drawn on a memory context, which keeps no record of changes; a null handle
    // gives an empty list as well.
    EXPECT_TRUE(DrawnAreas(memory).empty());
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EXPECT_TRUE(DrawnAreas(HDC{}).empty());
}

}  // namespace
}  // namespace gdi::testing
