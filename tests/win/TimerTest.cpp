// Timers deliver ticks to their window by the installed clock; the manual clock lets a test move
// time without waiting.

#include <gtest/gtest.h>

#include "RecordingWindow.h"
#include "win/messaging/Timers.h"

namespace {

// The clock is declared before the window, so it is in place before SetUp creates the window and
// outlives it. TearDown destroys the window first and then lets the messages left in the queue run
// out, still under the manual clock.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override { window = ShowRecordingWindow(); }
    void TearDown() override {
        window.reset();
        win::test::ProcessMessages();
    }

    // Gives the timer ids of the recorded WM_TIMER messages in order of arrival, so a test can
    // check both how many ticks came and whose they were.
    std::vector<WPARAM> Ticks() const {
        std::vector<WPARAM> ids;
        for (const auto& r : window->messages) {
            if (r.message == WM_TIMER) ids.push_back(r.wParam);
        }
        return ids;
    }

    win::test::ManualClock clock{1000};
    std::unique_ptr<RecordingWindow> window;
};

TEST_F(TimerTest, TicksArriveOncePerPeriod) {
    ASSERT_NE(SetTimer(window->HWindow, 0, 1200, nullptr), 0u);
    clock.Advance(1199);
    EXPECT_TRUE(Ticks().empty());
    clock.Advance(1);
    EXPECT_EQ(Ticks(), (std::vector<WPARAM>{0}));
    // The time is now 4800 ms after the start: ticks at 2400, 3600 and 4800 join the one at 1200,
    // which makes four.
    clock.Advance(3600);
    EXPECT_EQ(Ticks().size(), 4u);
}

TEST_F(TimerTest, TwoTimersTickInTimeOrderWithTheirIds) {
    SetTimer(window->HWindow, 7, 300, nullptr);
    SetTimer(window->HWindow, 9, 500, nullptr);
    clock.Advance(1000);
    // Due at 300 (7), 500 (9), 600 (7), 900 (7), 1000 (9).
    EXPECT_EQ(Ticks(), (std::vector<WPARAM>{7, 9, 7, 7, 9}));
}

TEST_F(TimerTest, KilledTimerTicksNoMore) {
    SetTimer(window->HWindow, 0, 100, nullptr);
    clock.Advance(100);
    EXPECT_TRUE(KillTimer(window->HWindow, 0));
    EXPECT_FALSE(KillTimer(window->HWindow, 0)) << "already gone";
    clock.Advance(1000);
    EXPECT_EQ(Ticks().size(), 1u);
}

TEST_F(TimerTest, TimerEndsWithItsWindow) {
    const HWND hwnd = window->HWindow;
    SetTimer(hwnd, 0, 100, nullptr);
    window->CloseWindow();
    // Drops what closing itself recorded, so that a tick found below must have come after the
    // close.
    window->messages.clear();
    clock.Advance(1000);
    EXPECT_TRUE(Ticks().empty());
    EXPECT_FALSE(KillTimer(hwnd, 0));
}

TEST_F(TimerTest, NoTimerForAMissingWindowOrWhenCreationFails) {
    EXPECT_EQ(SetTimer(HWND{}, 0, 100, nullptr), 0u);
    // Both failures are used up by the next two calls, so the third shows that the failing does
    // not last.
    win::FailNextTimers(2);
    EXPECT_EQ(SetTimer(window->HWindow, 0, 100, nullptr), 0u);
    EXPECT_EQ(SetTimer(window->HWindow, 0, 100, nullptr), 0u);
    EXPECT_NE(SetTimer(window->HWindow, 0, 100, nullptr), 0u) << "the third attempt succeeds";
}

TEST_F(TimerTest, TickCountFollowsTheClockAndWraps) {
    EXPECT_EQ(GetTickCount(), 1000u);
    clock.Advance(500);
    EXPECT_EQ(GetTickCount(), 1500u);
    // The step is added before the count is given: 1500 reads as 1750, then as 2000.
    clock.AdvanceOnEachRead(250);
    EXPECT_EQ(GetTickCount(), 1750u);
    EXPECT_EQ(GetTickCount(), 2000u);
}

TEST(TimerWrap, TicksKeepComingAcrossTheCounterWrap) {
    win::test::ManualClock clock{0xFFFFFC00u};  // 1024 ms before the wrap
    auto window = ShowRecordingWindow();
    SetTimer(window->HWindow, 0, 1200, nullptr);
    // The first tick falls 1200 - 1024 = 176 ms past the wrap and the second at 1376. A due time
    // compared as a plain number would go wrong here.
    clock.Advance(1200);
    clock.Advance(1200);
    EXPECT_LT(GetTickCount(), 0x10000u) << "the count wrapped";
    EXPECT_EQ(window->MessagesOf({WM_TIMER}).size(), 2u);
}

}  // namespace
