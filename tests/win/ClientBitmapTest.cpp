// Every window keeps its client area as a bitmap: drawing through GetDC lands in it at once, a
// resize keeps the old pixels and paints only what it exposes, and the first show paints all.

#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "TestColors.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/DeviceContext.h"
#include "win/widgets/WindowScreen.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

class ClientBitmapTest : public ::testing::Test {
protected:
    // When a test body starts, the window has been shown, and its log already holds the WM_SIZE
    // and the one full paint of that first show. Tests that count later events clear the logs
    // first or allow for that paint.
    void SetUp() override { window = ShowRecordingWindow(); }
    void TearDown() override {
        // The window goes first and the queue is drained after it, so messages still pending from
        // its end do not run into the next test.
        window.reset();
        win::test::ProcessMessages();
    }

    // Looks the bitmap up at each call, so the size and pixels read after a resize are the current
    // ones. Don't hold the reference across a resize.
    const gdi::Bitmap& Bitmap() const { return *win::test::ClientBitmap(window->HWindow); }

    void FillClient(COLORREF color) {
        HDC dc = GetDC(window->HWindow);
        HBRUSH brush = CreateSolidBrush(color);
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        // Without the null pen the rectangle would get an outline in the pen's colour along the
        // top and left edges. The far corner lies well outside the client area, and clipping cuts
        // the rest.
        HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
        Rectangle(dc, 0, 0, 10000, 10000);
        // The old pen and brush go back before DeleteObject, because a brush must not be deleted
        // while a DC has it selected.
        SelectObject(dc, oldPen);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
        ReleaseDC(window->HWindow, dc);
    }

    std::unique_ptr<RecordingWindow> window;
};

TEST_F(ClientBitmapTest, FirstShowSendsTheSizeAndPaintsEverything) {
    EXPECT_EQ(Bitmap().Width(), 200);
    EXPECT_EQ(Bitmap().Height(), 100);
    ASSERT_FALSE(window->messages.empty());
    const auto sizes = window->MessagesOf({WM_SIZE});
    ASSERT_EQ(sizes.size(), 1u);
    for (const auto& r : window->messages) {
        if (r.message == WM_SIZE) {
            EXPECT_EQ(r.lParam, MAKELPARAM(200, 100));
        }
    }
    ASSERT_EQ(window->painted.size(), 1u);
    EXPECT_EQ(window->painted[0], (RECT{0, 0, 200, 100}));
    EXPECT_EQ(Bitmap().Pixel(0, 0), colors::Red);
    EXPECT_EQ(Bitmap().Pixel(199, 99), colors::Red);
}

TEST_F(ClientBitmapTest, DrawingThroughGetDCLandsAtOnce) {
    HDC dc = GetDC(window->HWindow);
    ASSERT_TRUE(dc);
    SetPixel(dc, 5, 6, colors::Blue);
    EXPECT_EQ(Bitmap().Pixel(5, 6), colors::Blue) << "before the DC is even released";
    EXPECT_EQ(ReleaseDC(window->HWindow, dc), 1);
    EXPECT_EQ(ReleaseDC(window->HWindow, dc), 0) << "a DC is released once";
    win::test::ProcessMessages();
    EXPECT_EQ(window->painted.size(), 1u) << "drawing asks for no paint";
}

TEST_F(ClientBitmapTest, WidgetShowsTheBitmap) {
    FillClient(colors::Blue);
    const QImage shown = win::FindWindowHost(window->HWindow)->Client()->grab().toImage();
    ASSERT_EQ(shown.width(), 200);
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(0, 0, 255));
}

TEST_F(ClientBitmapTest, GrowingKeepsPixelsAndPaintsOnlyTheExposedStrips) {
    FillClient(colors::Blue);
    window->painted.clear();
    window->messages.clear();
    window->paintColor = colors::Green;

    win::test::ResizeClient(window->HWindow, 260, 140);
    win::test::ProcessMessages();

    ASSERT_EQ(window->MessagesOf({WM_SIZE}).size(), 1u);
    EXPECT_EQ(window->messages.front().message, static_cast<UINT>(WM_SIZE))
        << "the size comes before the paint";
    EXPECT_EQ(window->messages.front().lParam, MAKELPARAM(260, 140));
    EXPECT_EQ(window->painted, (std::vector<RECT>{{200, 0, 260, 140}, {0, 100, 200, 140}}));
    EXPECT_EQ(Bitmap().Pixel(0, 0), colors::Blue);
    EXPECT_EQ(Bitmap().Pixel(199, 99), colors::Blue);
    EXPECT_EQ(Bitmap().Pixel(200, 0), colors::Green);
    EXPECT_EQ(Bitmap().Pixel(0, 100), colors::Green);
    EXPECT_EQ(Bitmap().Pixel(259, 139), colors::Green);
}

TEST_F(ClientBitmapTest, ExposureIsNoRepaint) {
    FillClient(colors::Blue);
    QWidget* frame = win::FindWindowHost(window->HWindow)->Frame();
    frame->hide();
    ShowWindow(window->HWindow, SW_SHOWNORMAL);
    win::FindWindowHost(window->HWindow)->Client()->repaint();
    win::test::ProcessMessages();
    EXPECT_EQ(window->painted.size(), 1u) << "only the first show painted";
    EXPECT_EQ(Bitmap().Pixel(50, 50), colors::Blue);
}

TEST_F(ClientBitmapTest, ShrinkingPaintsNothingAndKeepsTheRest) {
    FillClient(colors::Blue);
    window->painted.clear();
    win::test::ResizeClient(window->HWindow, 150, 60);
    win::test::ProcessMessages();
    EXPECT_TRUE(window->painted.empty());
    EXPECT_EQ(Bitmap().Width(), 150);
    EXPECT_EQ(Bitmap().Pixel(149, 59), colors::Blue);
}

TEST_F(ClientBitmapTest, WidthOnlyGrowthPaintsOneStrip) {
    window->painted.clear();
    win::test::ResizeClient(window->HWindow, 230, 100);
    win::test::ProcessMessages();
    // The height stays 100, so there is no bottom strip, and no empty rectangle is painted for it
    // either.
    EXPECT_EQ(window->painted, (std::vector<RECT>{{200, 0, 230, 100}}));
}

// The first two areas share the square from (40, 40) to (50, 50) and become their bounding box,
// (10, 10) to (80, 60), which also covers corners that neither of them had. The third touches
// neither and is painted on its own.
TEST_F(ClientBitmapTest, InvalidatedAreasMergeWhenTheyOverlap) {
    window->painted.clear();
    const RECT a{10, 10, 50, 50};
    const RECT b{40, 40, 80, 60};
    const RECT apart{150, 0, 160, 10};
    InvalidateRect(window->HWindow, &a, false);
    InvalidateRect(window->HWindow, &b, false);
    InvalidateRect(window->HWindow, &apart, false);
    // Paints before it returns; the later ProcessMessages only shows that nothing was left
    // pending.
    UpdateWindow(window->HWindow);
    EXPECT_EQ(window->painted, (std::vector<RECT>{{10, 10, 80, 60}, {150, 0, 160, 10}}));
    win::test::ProcessMessages();
    EXPECT_EQ(window->painted.size(), 2u) << "nothing left to paint";
}

TEST(ScreenSurface, NoWindowGivesTheScreenStandIn) {
    HDC dc = GetDC(HWND{});
    ASSERT_TRUE(dc);
    SetPixel(dc, 3, 4, colors::Blue);
    EXPECT_EQ(win::ScreenStandIn().Pixel(3, 4), colors::Blue);
    EXPECT_GE(win::ScreenStandIn().Width(), 640);
    EXPECT_EQ(ReleaseDC(HWND{}, dc), 1);
}

TEST(ScreenSurface, DestroyedWindowGivesNoSurface) {
    auto window = ShowRecordingWindow();
    // Copied out before closing, so the test keeps the old handle whatever happens to the member.
    const HWND gone = window->HWindow;
    window->CloseWindow();
    EXPECT_FALSE(GetDC(gone));
}

}  // namespace

namespace {

// The DC outlives both the window and the object behind it. It must still have a bitmap to draw
// on, and releasing it with the dead handle still counts as a success.
TEST(ScreenSurface, DCKeptPastItsWindowStaysHarmless) {
    auto window = ShowRecordingWindow();
    const HWND hwnd = window->HWindow;
    HDC dc = GetDC(hwnd);
    window->CloseWindow();
    window.reset();
    win::test::ProcessMessages();
    SetPixel(dc, 1, 1, RGB(0, 0, 255));  // lands in the kept bitmap, nowhere else
    EXPECT_EQ(ReleaseDC(hwnd, dc), 1);
}

}  // namespace
