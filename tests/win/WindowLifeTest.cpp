// Mouse input, closing, cursors and resources of windows.

#include <gtest/gtest.h>

#include <algorithm>

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "RecordingWindow.h"
#include "win/messaging/FrameMetrics.h"
#include "win/messaging/Timers.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/Cursor.h"
#include "win/widgets/ResourceLoader.h"
#include "win/widgets/WindowScreen.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

// A test's local windows are destroyed when its body ends, before TearDown, so the messages their
// destruction leaves behind are handled here and do not reach the next test.
class WindowLifeTest : public ::testing::Test {
protected:
    void TearDown() override { win::test::ProcessMessages(); }
};

// Keeps the left button's messages in order and leaves out others, such as moves or painting, that
// the window may record in between.
std::vector<UINT> MouseMessages(const RecordingWindow& w) {
    return w.MessagesOf({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK});
}

TEST_F(WindowLifeTest, PressCarriesTheClientPixel) {
    auto window = ShowRecordingWindow();
    // Without this the messages of creation and showing would come first, and messages[0] below
    // would not be the press.
    window->messages.clear();
    win::test::PressAt(window->HWindow, 45, 71);
    ASSERT_EQ(MouseMessages(*window), (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    // MAKELPARAM puts x in the low word and y in the high word: 45 + 71 * 65536 = 4653101.
    EXPECT_EQ(window->messages[0].lParam, MAKELPARAM(45, 71));
    EXPECT_EQ(window->messages[0].wParam, MK_LBUTTON);
}

// The same two clicks go to both windows. With CS_DBLCLKS the second press arrives as
// WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN; without it the window sees two plain clicks. The
// releases are the same in both.
TEST_F(WindowLifeTest, DoubleClicksNeedTheClassStyle) {
    auto withStyle = ShowRecordingWindow(CS_DBLCLKS);
    auto without = ShowRecordingWindow();
    withStyle->messages.clear();
    without->messages.clear();
    win::test::DoubleClickAt(withStyle->HWindow, 10, 20);
    win::test::DoubleClickAt(without->HWindow, 10, 20);
    EXPECT_EQ(MouseMessages(*withStyle),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
    EXPECT_EQ(MouseMessages(*without),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDOWN, WM_LBUTTONUP}));
}

TEST_F(WindowLifeTest, FrameCloseAsksCanCloseThenDestroys) {
    auto window = ShowRecordingWindow();
    const HWND hwnd = window->HWindow;
    QWidget* frame = win::FindWindowHost(hwnd)->Frame();

    window->allowClose = false;
    frame->close();
    EXPECT_TRUE(win::FindWindowHost(hwnd)) << "refused";
    EXPECT_TRUE(frame->isVisible());

    window->allowClose = true;
    frame->close();
    EXPECT_FALSE(win::FindWindowHost(hwnd));
    EXPECT_FALSE(window->HWindow);
    EXPECT_EQ(window->MessagesOf({WM_DESTROY}).size(), 1u);
    EXPECT_EQ(SendMessage(hwnd, WM_TIMER, 0, 0), 0) << "messages to a gone window go nowhere";
}

TEST_F(WindowLifeTest, OwnedWindowGoesWithItsOwner) {
    auto owner = ShowRecordingWindow();
    auto owned = std::make_unique<RecordingWindow>(0, owner.get());
    owned->Attr.Style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
    RecordingWindow* ownedWindow = owned.get();
    ASSERT_TRUE(owned->Create());
    owner->AdoptChild(std::move(owned));
    const HWND ownedHandle = ownedWindow->HWindow;
    ASSERT_TRUE(win::FindWindowHost(ownedHandle));
    EXPECT_TRUE(win::FindWindowHost(ownedHandle)->Frame()->isVisible()) << "WS_VISIBLE shows it";

    owner->CloseWindow();
    EXPECT_FALSE(win::FindWindowHost(ownedHandle));
    EXPECT_EQ(ownedWindow->MessagesOf({WM_DESTROY}).size(), 1u);
}

// An owned window is one the window manager keeps above its owner (on X11 a dialog-type
// window is made transient for its owner's), whatever its style.
TEST_F(WindowLifeTest, OwnedWindowIsMarkedAsItsOwners) {
    auto owner = ShowRecordingWindow();
    auto owned = std::make_unique<RecordingWindow>(0, owner.get());
    owned->Attr.Style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
    ASSERT_TRUE(owned->Create());
    QWidget* ownedFrame = win::FindWindowHost(owned->HWindow)->Frame();
    QWidget* ownerFrame = win::FindWindowHost(owner->HWindow)->Frame();
    EXPECT_EQ(ownedFrame->windowType(), Qt::Dialog);
    EXPECT_EQ(ownedFrame->windowHandle()->transientParent(), ownerFrame->windowHandle());
    EXPECT_EQ(ownerFrame->windowType(), Qt::Window) << "a window with no owner stays a plain one";
    owner->AdoptChild(std::move(owned));
}

// The owner's handler closes its owned window and then pauses, as the demo does; the owned
// window's frame must be gone once the handler returns to the message loop, without waiting for
// some later event to wake the loop.
class ClosingOwner : public RecordingWindow {
public:
    static constexpr UINT CloseOwned = 0x0406;
    TWindowsObject* owned = nullptr;

protected:
    bool Respond(TMessage& msg) override {
        if (msg.Message != CloseOwned) return RecordingWindow::Respond(msg);
        owned->CloseWindow();
        win::Pause(20);
        return true;
    }
};

TEST_F(WindowLifeTest, OwnedWindowClosedDuringAPauseGoesOnceTheHandlerReturns) {
    ClosingOwner owner;
    owner.Create();
    ShowWindow(owner.HWindow, SW_SHOWNORMAL);
    win::test::ProcessMessages();
    auto owned = std::make_unique<RecordingWindow>(0, &owner);
    owned->Attr.Style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
    ASSERT_TRUE(owned->Create());
    const QPointer<QWidget> ownedFrame = win::FindWindowHost(owned->HWindow)->Frame();
    owner.owned = owned.get();
    owner.AdoptChild(std::move(owned));

    // The real message loop, which sleeps until an event wakes it.
    QEventLoop loop;
    QTimer::singleShot(0, &loop,
                       [&] { SendMessage(owner.HWindow, ClosingOwner::CloseOwned, 0, 0); });
    bool goneInTime = false;
    QTimer::singleShot(200, &loop, [&] {
        goneInTime = ownedFrame.isNull();
        loop.quit();
    });
    loop.exec();
    EXPECT_TRUE(goneInTime) << "the closed window's frame is still there";
}

TEST_F(WindowLifeTest, CaptionChangesTheFrameTitle) {
    auto window = ShowRecordingWindow();
    EXPECT_EQ(win::test::FrameTitle(window->HWindow), "Recorder");
    // The run of three spaces must reach the title unchanged.
    window->SetCaption("Close-Up:   36 N, 117 W");
    EXPECT_EQ(win::test::FrameTitle(window->HWindow), "Close-Up:   36 N, 117 W");
}

TEST_F(WindowLifeTest, WaitCursorShowsUntilThePreviousComesBack) {
    const HCURSOR wait = LoadCursor(HINSTANCE{}, IDC_WAIT);
    ASSERT_TRUE(wait);
    // SetCursor gives back the cursor it replaces, and handing that value back later is what ends
    // the wait cursor.
    const HCURSOR previous = SetCursor(wait);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt keeps override cursors on a stack. Had this second call pushed another entry, the single
    // restore below would uncover it, and overrideCursor() would not be null.
    EXPECT_EQ(SetCursor(wait), wait) << "setting it again stacks nothing";
    EXPECT_EQ(SetCursor(previous), wait);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(LoadCursor(HINSTANCE{}, 12345));
}

// Registers 65,537 windows, one more than a 16-bit word can tell apart, so a plain counter would
// pass a low word of 0 at least once. The handles stay registered until the count is done, so no
// value is freed for reuse meanwhile.
TEST(WindowHandles, NoneHasZeroInItsLowWord) {
    // A control's handle travels in the low word of its notifications, where 0 means "none".
    std::vector<HWND> handles;
    for (int i = 0; i <= 0x10000; ++i)
        handles.push_back(win::RegisterWindow(nullptr));
    const auto zeroLow =
        std::count_if(handles.begin(), handles.end(), [](HWND h) { return LOWORD(h.value) == 0; });
    // The registry outlives this test, so the entries are taken out again before the result is
    // checked.
    for (HWND h : handles)
        win::UnregisterWindow(h);
    EXPECT_EQ(zeroLow, 0);
}

// Covers an unknown number, an unknown name and a null name; the lookup must answer with a null
// handle in all three.
TEST_F(WindowLifeTest, MissingResourcesGiveNullHandles) {
    EXPECT_FALSE(LoadBitmap(HINSTANCE{1}, 999));
    EXPECT_FALSE(LoadIcon(HINSTANCE{1}, "NOSUCHICON"));
    EXPECT_FALSE(LoadIcon(HINSTANCE{1}, nullptr));
}

}  // namespace

namespace {

// One outer window size and the client size it should leave; `name` becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct FrameCase {
    const char* name;
    DWORD style;
    bool menu;
    int outerWidth, outerHeight;
    win::ClientSize client;
};

class FrameMetricsTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameMetricsTest, OuterSizeBecomesClientSize) {
    const FrameCase& c = GetParam();
    EXPECT_EQ(win::ClientSizeFor(c.style, c.menu, c.outerWidth, c.outerHeight), c.client);
    // Asking for that client size gives back the outer size (none is too small to hold it).
    if (c.client.width > 0) {
        EXPECT_EQ(win::OuterSizeFor(c.style, c.menu, c.client.width, c.client.height),
                  (win::ClientSize{c.outerWidth, c.outerHeight}));
    }
}

// The frame is taken off both sides, caption and menu off the height: 595 - 2 * 4 = 587 and 420 -
// 2 * 4 - 19 - 19 = 374; without the menu 127 - 8 - 19 = 100. The popup's border gives 300 - 2 =
// 298 and 340 - 2 - 19 - 19 = 300. In the last case 5 - 8 and 20 - 46 are negative, and the result
// is 0 by 0.
INSTANTIATE_TEST_SUITE_P(
    Styles, FrameMetricsTest,
    ::testing::Values(
        // Sizing frame 4, caption 19, menu bar 19.
        FrameCase{"OverlappedWithMenu", WS_OVERLAPPEDWINDOW, true, 595, 420, {587, 374}},
        FrameCase{"OverlappedNoMenu", WS_OVERLAPPEDWINDOW, false, 208, 127, {200, 100}},
        // Border 1, caption, menu: an owned popup of 300 x 340.
        FrameCase{"PopupWithMenu",
                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                  true,
                  300,
                  340,
                  {298, 300}},
        FrameCase{"TooSmallIsEmpty", WS_OVERLAPPEDWINDOW, true, 5, 20, {0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
