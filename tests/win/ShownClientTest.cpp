// The client area as the screen shows it: drawing through a window DC shows again only what it
// changed, at every magnification, and what is shown stays the client bitmap scaled, pixel for
// pixel, after partial showings, partial exposures and a full one.

#include <gtest/gtest.h>

#include <QEvent>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "RecordingWindow.h"
#include "TestColors.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/DeviceContext.h"
#include "win/widgets/Magnification.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

// Records the area of every paint the client widget gets.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* widget) : widget_(widget) { widget_->installEventFilter(this); }
    ~PaintRecorder() override { widget_->removeEventFilter(this); }
    PaintRecorder(const PaintRecorder&) = delete;
    PaintRecorder& operator=(const PaintRecorder&) = delete;

    std::vector<QRegion> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget_ && event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }

private:
    QWidget* widget_;
};

class ShownClient : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        window = ShowRecordingWindow();
        hwnd = window->HWindow;
        win::test::ResizeClient(hwnd, 60, 40);  // small enough for the screen at 4
        ASSERT_TRUE(SetMagnification(hwnd, n));
        win::test::ProcessMessages();
        ASSERT_EQ(win::test::ClientBitmap(hwnd)->Width(), 60);
        win::test::ExposeClientNow(hwnd);
    }
    void TearDown() override {
        window.reset();
        win::test::ProcessMessages();
    }

    QWidget* Client() const { return win::FindWindowHost(hwnd)->Client(); }

    void Box(COLORREF color, int left, int top, int right, int bottom) {
        const HDC dc = GetDC(hwnd);
        const HBRUSH brush = CreateSolidBrush(color);
        const HBRUSH oldBrush = SelectObject(dc, brush);
        Rectangle(dc, left, top, right, bottom);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
        ReleaseDC(hwnd, dc);
    }

    // Widget pixels that differ from their client pixel: the client bitmap magnified n times is
    // each client pixel (x, y) repeated over widget pixels [x n, x n + n) x [y n, y n + n).
    int StalePixels() const {
        const gdi::Bitmap shown = win::test::ShownClient(hwnd);
        const gdi::Bitmap& client = *win::test::ClientBitmap(hwnd);
        EXPECT_GE(shown.Width(), client.Width() * n);
        EXPECT_GE(shown.Height(), client.Height() * n);
        int stale = 0;
        for (int y = 0; y < client.Height() * n && y < shown.Height(); ++y)
            for (int x = 0; x < client.Width() * n && x < shown.Width(); ++x)
                stale += shown.Pixel(x, y) != client.Pixel(x / n, y / n);
        return stale;
    }

    const int n = GetParam();
    std::unique_ptr<RecordingWindow> window;
    HWND hwnd;
};

TEST_P(ShownClient, DrawingRepaintsOnlyTheBlocksItChanged) {
    PaintRecorder recorder(Client());
    Box(colors::Blue, 10, 20, 15, 24);
    EXPECT_EQ(win::test::AreasWaitingToShow(hwnd), (std::vector<RECT>{{10, 20, 15, 24}}));
    win::test::ShowClientNow(hwnd);
    ASSERT_EQ(recorder.painted.size(), 1u);
    EXPECT_EQ(recorder.painted[0], QRegion(10 * n, 20 * n, 5 * n, 4 * n));
    EXPECT_TRUE(win::test::AreasWaitingToShow(hwnd).empty());
    win::test::ShowClientNow(hwnd);
    EXPECT_EQ(recorder.painted.size(), 1u) << "nothing left to show";
}

TEST_P(ShownClient, DrawingsBeforeAShowingAreShownInOnePaint) {
    PaintRecorder recorder(Client());
    Box(colors::Blue, 2, 3, 8, 9);
    Box(colors::Red, 40, 30, 50, 36);
    Box(colors::Blue, 5, 5, 12, 7);  // overlaps the first
    win::test::ShowClientNow(hwnd);
    ASSERT_EQ(recorder.painted.size(), 1u);
    QRegion expected;
    for (const QRect& r : {QRect(2, 3, 6, 6), QRect(40, 30, 10, 6), QRect(5, 5, 7, 2)})
        expected += QRect(r.x() * n, r.y() * n, r.width() * n, r.height() * n);
    EXPECT_EQ(recorder.painted[0], expected);
}

TEST_P(ShownClient, StaysTheClientBitmapScaledThroughPartialShowings) {
    Box(colors::Blue, 0, 0, 60, 40);
    win::test::ShowClientNow(hwnd);
    EXPECT_EQ(StalePixels(), 0) << "after filling it all";
    Box(colors::Red, 3, 4, 9, 11);
    win::test::ShowClientNow(hwnd);
    Box(colors::Green, 50, 1, 70, 9);  // partly past the right edge
    Box(colors::Black, 20, 30, 21, 31);
    const HDC dc = GetDC(hwnd);
    SetPixel(dc, 59, 39, colors::Red);
    MoveTo(dc, 30, 2);
    LineTo(dc, 44, 25);
    ReleaseDC(hwnd, dc);
    win::test::ShowClientNow(hwnd);
    EXPECT_EQ(StalePixels(), 0) << "after partial showings";

    // An exposure that cuts through blocks paints parts of them; the next showing finishes them.
    Box(colors::Red, 2, 1, 6, 5);
    Client()->repaint(QRect(2 * n + n / 2, n + 1, 3 * n, 2 * n));
    win::test::ShowClientNow(hwnd);
    EXPECT_EQ(StalePixels(), 0) << "after a partial exposure";

    Box(colors::Green, 30, 10, 40, 20);
    win::test::ExposeClientNow(hwnd);
    EXPECT_EQ(StalePixels(), 0) << "after a full exposure";
    EXPECT_TRUE(win::test::AreasWaitingToShow(hwnd).empty());
}

INSTANTIATE_TEST_SUITE_P(Magnifications, ShownClient, ::testing::Values(1, 2, 3, 4),
                         [](const auto& param) { return "x" + std::to_string(param.param); });

}  // namespace
