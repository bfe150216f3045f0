// A paused program is busy: time passes, but its windows get no tick, posted message, paint or
// close until the pause is over, and the ticks missed meanwhile are not owed afterwards.

#include <gtest/gtest.h>

#include <QTimer>
#include <QWidget>

#include "RecordingWindow.h"
#include "win/messaging/Timers.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/WindowScreen.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

constexpr UINT Posted = 0x0405;  // a message of the window's own

class PauseTest : public ::testing::Test {
protected:
    void TearDown() override {
        window.reset();
        win::test::ProcessMessages();
    }
    std::unique_ptr<RecordingWindow> window = ShowRecordingWindow();
};

TEST_F(PauseTest, ManualClockMovesOnWithoutTicksAndMissedTicksAreDropped) {
    win::test::ManualClock clock{1000};
    ASSERT_NE(SetTimer(window->HWindow, 3, 100, nullptr), 0u);
    win::Pause(4000);
    EXPECT_EQ(GetTickCount(), 5000u);
    EXPECT_TRUE(window->MessagesOf({WM_TIMER}).empty());
    clock.Advance(100);
    EXPECT_EQ(window->MessagesOf({WM_TIMER}).size(), 1u) << "one period later, one tick";
}

// The real clock: the pause runs an event loop of its own, which must hold the window's work
// back rather than handle it inside the busy program.
TEST_F(PauseTest, PostedMessagesPaintsAndClosesWaitForTheEndOfThePause) {
    win::test::ProcessMessages();
    window->messages.clear();
    window->painted.clear();
    window->allowClose = false;  // so that the close is seen and the window stays
    PostMessage(window->HWindow, Posted, 7, 0);
    InvalidateRect(window->HWindow, nullptr, false);
    QWidget* frame = win::FindWindowHost(window->HWindow)->Frame();
    QTimer::singleShot(10, frame, [frame] { frame->close(); });
    const DWORD before = GetTickCount();
    win::Pause(60);
    EXPECT_GE(GetTickCount() - before, 60u);
    EXPECT_TRUE(window->MessagesOf({Posted, WM_CLOSE}).empty());
    EXPECT_TRUE(window->painted.empty());

    win::test::ProcessMessages();
    EXPECT_EQ(window->MessagesOf({Posted, WM_CLOSE}), (std::vector<UINT>{Posted, WM_CLOSE}));
    EXPECT_FALSE(window->painted.empty());
}

// Clicks and keys given while the program is busy are not handled once it is free again: those
// already queued when the pause begins and those given during it.
TEST_F(PauseTest, InputQueuedBeforeOrGivenDuringThePauseIsDropped) {
    win::test::ProcessMessages();
    window->messages.clear();
    win::test::PostPressAt(window->HWindow, 10, 10);
    QWidget* frame = win::FindWindowHost(window->HWindow)->Frame();
    QTimer::singleShot(10, frame, [this] {
        win::test::PostPressAt(window->HWindow, 20, 20);
        win::test::PostClientKey(window->HWindow, VK_ESCAPE);
    });
    win::Pause(60);
    win::test::ProcessMessages();
    EXPECT_TRUE(window->MessagesOf({WM_LBUTTONDOWN, WM_KEYDOWN}).empty());

    win::test::PostPressAt(window->HWindow, 30, 30);
    win::test::ProcessMessages();
    EXPECT_EQ(window->MessagesOf({WM_LBUTTONDOWN}).size(), 1u) << "input after the pause is heard";
}

}  // namespace
