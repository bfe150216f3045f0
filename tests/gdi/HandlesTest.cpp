// Handles, selection, deletion, misuse and the bridge for the window layer.

#include <gtest/gtest.h>

#include <utility>

#include "GdiTestSupport.h"
#include "TestColors.h"

namespace gdi::testing {
namespace {

// Misuse stops debug builds at an assertion and is a counted, harmless no-op otherwise.
#ifdef NDEBUG
#define EXPECT_MISUSE(statement)                          \
    do {                                                  \
        const int misusesBefore = gdi::MisuseCount();     \
        statement;                                        \
        EXPECT_EQ(gdi::MisuseCount(), misusesBefore + 1); \
    } while (0)
#else
// EXPECT_DEATH runs the statement in a child process, so nothing it does reaches the rest of the
// test. The counted build runs it in place, so a misused call must leave all state alone for the
// lines after it to hold in both builds.
#define EXPECT_MISUSE(statement) EXPECT_DEATH(statement, "gdi misuse")
#endif

using HandlesTest = SurfaceTest;

TEST_F(HandlesTest, NewContextHasTheDefaultObjectsSelected) {
    const HPEN pen = CreatePen(PS_SOLID, 1, colors::Red);
    const HBRUSH brush = CreateSolidBrush(colors::Red);
    const HFONT font = CreateFont(-16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    EXPECT_EQ(HGDIOBJ(SelectObject(surfaceDc, pen)), GetStockObject(BLACK_PEN));
    EXPECT_EQ(HGDIOBJ(SelectObject(surfaceDc, brush)), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(HGDIOBJ(SelectObject(surfaceDc, font)), GetStockObject(SYSTEM_FONT));
    // Selecting the previous objects back hands out the ones made here.
    EXPECT_EQ(SelectObject(surfaceDc, HPEN{GetStockObject(BLACK_PEN)}), pen);
    EXPECT_EQ(SelectObject(surfaceDc, GetStockObject(WHITE_BRUSH)), HGDIOBJ(brush));
    EXPECT_EQ(SelectObject(surfaceDc, HFONT{GetStockObject(SYSTEM_FONT)}), font);
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(font));
}

TEST_F(HandlesTest, GenericHandlesConvertBackOnlyToTheirOwnKind) {
    const HGDIOBJ nullPen = GetStockObject(NULL_PEN);
    EXPECT_EQ(nullPen.Kind(), ObjectKind::Pen);
    EXPECT_TRUE(HPEN{nullPen});
    EXPECT_FALSE(HBRUSH{nullPen});
    EXPECT_EQ(GetStockObject(NULL_BRUSH).Kind(), ObjectKind::Brush);
    EXPECT_FALSE(GetStockObject(9));  // a number that names no stock object
    EXPECT_FALSE(GetStockObject(-1));
}

TEST_F(HandlesTest, StockObjectsSurviveDeletion) {
    const HGDIOBJ black = GetStockObject(BLACK_BRUSH);
    EXPECT_TRUE(DeleteObject(black));
    const HBRUSH old = SelectObject(surfaceDc, HBRUSH{black});
    EXPECT_TRUE(old);
    EXPECT_EQ(GetStockObject(BLACK_BRUSH), black);
    SelectObject(surfaceDc, old);
}

TEST_F(HandlesTest, LiveCountsFollowCreationAndDeletion) {
    const LiveObjects start = CountLiveObjects();
    const HPEN pen = CreatePen(PS_SOLID, 1, colors::Red);
    const HBRUSH brush = CreateSolidBrush(colors::Red);
    const HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HDC memory = CreateCompatibleDC(surfaceDc);
    const HBITMAP bitmap = CreateCompatibleBitmap(surfaceDc, 4, 4);
    LiveObjects expected = start;
    expected.pens += 1;
    expected.brushes += 1;
    expected.fonts += 1;
    expected.deviceContexts += 1;
    expected.bitmaps += 1;
    EXPECT_EQ(CountLiveObjects(), expected);
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(font);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EXPECT_EQ(CountLiveObjects(), start);
}

TEST_F(HandlesTest, DeletingASelectedObjectIsRefused) {
    const HPEN pen = CreatePen(PS_SOLID, 1, colors::Red);
    const HPEN old = SelectObject(surfaceDc, pen);
    EXPECT_MISUSE(EXPECT_FALSE(DeleteObject(pen)));
    // The pen is still there and still draws.
    Rectangle(surfaceDc, 0, 0, 2, 2);
    EXPECT_EQ(surfaceBitmap.Pixel(0, 0), colors::Red);
    SelectObject(surfaceDc, old);
    EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(HandlesTest, DeletedObjectsNameNothingEvenWhenTheirSlotIsReused) {
    const HPEN first = CreatePen(PS_SOLID, 1, colors::Red);
    DeleteObject(first);
    std::vector<HPEN> later;
    for (int i = 0; i < 4; ++i)
        later.push_back(CreatePen(PS_SOLID, 1, colors::Blue));
    for (const HPEN pen : later)
        EXPECT_NE(pen, first);
    EXPECT_MISUSE(EXPECT_FALSE(SelectObject(surfaceDc, first)));
    EXPECT_MISUSE(EXPECT_FALSE(DeleteObject(first)));
    for (const HPEN pen : later)
        EXPECT_TRUE(DeleteObject(pen));
}

TEST_F(HandlesTest, DeletedDeviceContextsAreRefused) {
    const HDC memory = CreateCompatibleDC(HDC{});
    ASSERT_TRUE(memory);
    EXPECT_TRUE(DeleteDC(memory));
    EXPECT_MISUSE(EXPECT_FALSE(Rectangle(memory, 0, 0, 1, 1)));
    // SetPixel returns a colour, so it reports failure with CLR_INVALID instead of false.
    EXPECT_MISUSE(EXPECT_EQ(SetPixel(memory, 0, 0, colors::Red), CLR_INVALID));
    EXPECT_MISUSE(EXPECT_FALSE(DeleteDC(memory)));
    EXPECT_EQ(TargetOf(memory), nullptr);  // asks, does not use: no misuse
}

TEST_F(HandlesTest, ABitmapLivesInOneMemoryContextAtATime) {
    const HDC a = CreateCompatibleDC(surfaceDc);
    const HDC b = CreateCompatibleDC(surfaceDc);
    const HBITMAP bitmap = CreateCompatibleBitmap(surfaceDc, 3, 3);
    const HBITMAP oldA = SelectObject(a, bitmap);
    EXPECT_TRUE(oldA);
    EXPECT_MISUSE(EXPECT_FALSE(SelectObject(b, bitmap)));
    EXPECT_MISUSE(EXPECT_FALSE(SelectObject(surfaceDc, bitmap)));  // surface contexts take none
    SelectObject(a, oldA);
    EXPECT_TRUE(SelectObject(b, bitmap));
    DeleteDC(b);  // deleting the context lets go of its bitmap
    EXPECT_TRUE(DeleteObject(bitmap));
    DeleteDC(a);
}

TEST_F(HandlesTest, MemoryContextDrawsOnItsSelectedBitmap) {
    const HDC memory = CreateCompatibleDC(surfaceDc);
    const HBITMAP bitmap = CreateCompatibleBitmap(surfaceDc, 4, 3);
    ASSERT_NE(BitmapOf(bitmap), nullptr);
    EXPECT_EQ(BitmapOf(bitmap)->Width(), 4);
    EXPECT_EQ(BitmapOf(bitmap)->Pixel(3, 2), colors::Black);  // new bitmaps are black
    const HBITMAP old = SelectObject(memory, bitmap);
    EXPECT_EQ(TargetOf(memory), BitmapOf(bitmap));
    SetPixel(memory, 1, 1, colors::Red);
    EXPECT_EQ(BitmapOf(bitmap)->Pixel(1, 1), colors::Red);
    SelectObject(memory, old);
    EXPECT_NE(TargetOf(memory), BitmapOf(bitmap));
    DeleteObject(bitmap);
    EXPECT_EQ(BitmapOf(bitmap), nullptr);
    DeleteDC(memory);
}

TEST_F(HandlesTest, CompatibleBitmapsNeedAPositiveSize) {
    EXPECT_FALSE(CreateCompatibleBitmap(surfaceDc, 0, 5));
    EXPECT_FALSE(CreateCompatibleBitmap(surfaceDc, 5, -1));
}

TEST_F(HandlesTest, BitmapsMadeAfterDeletedOnesStartBlack) {
    // A large deleted bitmap's memory serves the next bitmap of about its size, cleared.
    const std::pair<int, int> sizes[] = {{600, 500}, {590, 500}, {600, 500}, {700, 700}, {20, 20}};
    for (const auto& [width, height] : sizes) {
        const HBITMAP bitmap = CreateCompatibleBitmap(surfaceDc, width, height);
        ASSERT_NE(BitmapOf(bitmap), nullptr);
        EXPECT_EQ(*BitmapOf(bitmap), Bitmap(width, height)) << width << " x " << height;
        *BitmapOf(bitmap) = Bitmap(width, height, colors::White);
        DeleteObject(bitmap);
    }
}

TEST_F(HandlesTest, SurfaceContextsDrawOnTheCallersBitmap) {
    EXPECT_FALSE(CreateSurfaceDC(nullptr));
    EXPECT_EQ(TargetOf(surfaceDc), &surfaceBitmap);
    const HBITMAP adopted = AdoptBitmap(Bitmap(2, 2, colors::Blue));
    ASSERT_NE(BitmapOf(adopted), nullptr);
    EXPECT_EQ(BitmapOf(adopted)->Pixel(1, 1), colors::Blue);
    EXPECT_EQ(BitmapOf(HBITMAP{}), nullptr);
    DeleteObject(adopted);
}

TEST_F(HandlesTest, ClipRectangleLimitsDrawingUntilReset) {
    SetClipRect(surfaceDc, RECT{2, 2, 5, 4});
    const HBRUSH old = SelectObject(surfaceDc, HBRUSH{GetStockObject(BLACK_BRUSH)});
    Rectangle(surfaceDc, 0, 0, 8, 8);
    EXPECT_EQ(SetPixel(surfaceDc, 1, 1, colors::Red), CLR_INVALID);
    EXPECT_EQ(Picture(surfaceBitmap), (std::vector<std::string>{
                                          "........",
                                          "........",
                                          "..###...",
                                          "..###...",
                                          "........",
                                          "........",
                                          "........",
                                          "........",
                                      }));
    ResetClipRect(surfaceDc);
    EXPECT_EQ(SetPixel(surfaceDc, 1, 1, colors::Red), colors::Red);
    SelectObject(surfaceDc, old);
}

TEST_F(HandlesTest, TextNeedsARunningGuiApplication) {
    // This test program starts none: text fails and draws nothing, not even its background.
    EXPECT_FALSE(TextOut(surfaceDc, 1, 1, "lat.", 4));
    EXPECT_EQ(surfaceBitmap, Bitmap(8, 8, colors::White));
}

TEST_F(HandlesTest, StateSettersReturnThePreviousValue) {
    EXPECT_EQ(SetROP2(surfaceDc, R2_XORPEN), R2_COPYPEN);
    EXPECT_EQ(SetROP2(surfaceDc, 99), 0);  // unknown modes are refused and change nothing
    EXPECT_EQ(SetROP2(surfaceDc, R2_COPYPEN), R2_XORPEN);
    EXPECT_EQ(SetBkMode(surfaceDc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkColor(surfaceDc, colors::Red), colors::White);
    EXPECT_EQ(SetTextColor(surfaceDc, colors::Red), colors::Black);
    EXPECT_EQ(SetTextAlign(surfaceDc, TA_CENTER | TA_BASELINE), TA_LEFT | TA_TOP);
    EXPECT_EQ(SetTextAlign(surfaceDc, 0), 30u);
    EXPECT_EQ(MoveTo(surfaceDc, 3, 4), 0u);
    EXPECT_EQ(MoveTo(surfaceDc, 0, 0), 3u | (4u << 16));
}

}  // namespace
}  // namespace gdi::testing
