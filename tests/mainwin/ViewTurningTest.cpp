// [ and ] turn the 3D view a quarter turn; the compass marks the way it looks (nothing while it
// looks north); the choice is kept beside the settings file and read at the next start. Shift
// with them turns 15 degrees and a drag across the view turns it freely, each shown when the
// message loop next runs, the newest heading asked for winning; the compass then shows a needle.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "view/SettingsFile.h"
#include "view/ViewPreferences.h"

namespace {

// Each test drives a real main window through key presses and commands, then checks what they
// leave behind: the LookDirection field, the pixels of the client picture, or the small text file
// that holds the choice. Picture tests take a copy before the keys are pressed and compare it with
// a fresh one, so they depend on no stored image. The start-up test runs the other way: it puts
// the file in place first and expects the window to open already turned.
std::string FileText(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using ViewTurning = MainWindowTest;

// The cycle to the right is North, East, South, West. One press gives East, three give West and
// the fourth closes the circle; the single press of the other key then steps back from North to
// West.
TEST_F(ViewTurning, BracketsTurnAQuarterTurnEachWay) {
    const HWND w = window->HWindow;
    win::test::PressClientKey(w, VK_OEM_6);
    EXPECT_EQ(window->LookDirection, ViewDirection::East);
    win::test::PressClientKey(w, VK_OEM_6);
    win::test::PressClientKey(w, VK_OEM_6);
    EXPECT_EQ(window->LookDirection, ViewDirection::West);
    win::test::PressClientKey(w, VK_OEM_6);
    EXPECT_EQ(window->LookDirection, ViewDirection::North) << "round to where it began";
    win::test::PressClientKey(w, VK_OEM_4);
    EXPECT_EQ(window->LookDirection, ViewDirection::West);
}

TEST_F(ViewTurning, RedrawsThe3DViewAtOnce) {
    const gdi::Bitmap before = Client();
    win::test::PressClientKey(window->HWindow, VK_OEM_6);
    const Rect16 view = window->View3DRect;
    int changed = 0;
    for (int y = view.top; y < view.bottom; ++y)
        for (int x = view.left; x < view.right; ++x)
            changed += Client().Pixel(x, y) != before.Pixel(x, y);
    EXPECT_GT(changed, 1000);
}

// The compass letters' rows in the panel picture: a black bar of two rows under a letter marks
// the way the view looks.
struct MarkCase {
    const char* name;
    int turnsRight;
    // An empty RECT equals none of the three bars, so all of them must then be absent.
    RECT bar;  // the bar expected, or an empty one for none
};

class CompassMark : public MainWindowTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(CompassMark, MarksTheLetterOfTheWayTheViewLooks) {
    const MarkCase& c = GetParam();
    for (int i = 0; i < c.turnsRight; ++i)
        win::test::PressClientKey(window->HWindow, VK_OEM_6);
    const RECT bars[] = {{75, 337, 82, 339}, {41, 369, 48, 371}, {3, 337, 17, 339}};
    for (const RECT& bar : bars) {
        const bool expected = bar == c.bar;
        for (int y = bar.top; y < bar.bottom; ++y)
            for (int x = bar.left; x < bar.right; ++x)
                ASSERT_EQ(Client().Pixel(x, y) == 0x00000000, expected)
                    << "(" << x << ", " << y << ")";
    }
}

// North is reached by four turns, so that case also shows that the West bar is taken away again.
INSTANTIATE_TEST_SUITE_P(Directions, CompassMark,
                         ::testing::Values(MarkCase{"North", 4, {}},
                                           MarkCase{"East", 1, {75, 337, 82, 339}},
                                           MarkCase{"South", 2, {41, 369, 48, 371}},
                                           MarkCase{"West", 3, {3, 337, 17, 339}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ViewTurning, AtNorthTheStripIsAsBeforeAnyTurn) {
    const gdi::Bitmap before = Client();
    for (int i = 0; i < 4; ++i)
        win::test::PressClientKey(window->HWindow, VK_OEM_4);
    for (int y = 0; y < window->ClientHeight; ++y)
        for (int x = 0; x < 91; ++x)
            ASSERT_EQ(Client().Pixel(x, y), before.Pixel(x, y)) << "(" << x << ", " << y << ")";
}

TEST_F(ViewTurning, TheExpandedMapTakesNoTurn) {
    // The map has to be expanded before the key is pressed; the direction staying North shows that
    // the key was ignored.
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    win::test::PressClientKey(window->HWindow, VK_OEM_6);
    EXPECT_EQ(window->LookDirection, ViewDirection::North);
}

TEST_F(ViewTurning, KeepsTheChoiceBesideTheSettingsFile) {
    win::test::PressClientKey(window->HWindow, VK_OEM_4);
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look west\nzoom 1\n");
    std::ifstream settings(SettingsFileName, std::ios::binary);
    EXPECT_FALSE(settings.is_open()) << "the settings file is written only by Exit";
}

class StartLooking : public MainWindowTest {
protected:
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // window starts.
    void BeforeStart() override { std::ofstream(ViewPreferencesFileName) << "look south\n"; }
};

TEST_F(StartLooking, TheWayKeptLastTime) {
    EXPECT_EQ(window->LookDirection, ViewDirection::South);
    EXPECT_EQ(Client().Pixel(41, 369), 0x00000000u) << "the compass marks it from the start";
}

// ---------------------------------------------------------------------------------------------
// Turning by degrees.

// The pixels of the 3D view's panel and the control strip.
gdi::Bitmap Shown(const TMainWindow& window) {
    return *win::test::ClientBitmap(window.HWindow);
}

int PanelPixelsChanged(const TMainWindow& window, const gdi::Bitmap& before) {
    const gdi::Bitmap now = Shown(window);
    const Rect16 view = window.View3DRect;
    int changed = 0;
    for (int y = view.top; y < view.bottom; ++y)
        for (int x = view.left; x < view.right; ++x)
            changed += now.Pixel(x, y) != before.Pixel(x, y);
    return changed;
}

TEST_F(ViewTurning, ShiftWithABracketTurns15DegreesShownWhenTheLoopRuns) {
    const HWND w = window->HWindow;
    const gdi::Bitmap before = Client();
    win::test::PressShiftedBracket(w, VK_OEM_6);
    EXPECT_EQ(window->LookDirection, ViewDirection::North);
    EXPECT_EQ(window->LookTurn, 15.0);
    EXPECT_TRUE(window->TurnShowPending());
    EXPECT_EQ(PanelPixelsChanged(*window, before), 0) << "not drawn yet";
    win::test::ProcessMessages();
    EXPECT_FALSE(window->TurnShowPending());
    EXPECT_GT(PanelPixelsChanged(*window, before), 1000);
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look north\nzoom 1\nheading 15.00\n");
    // Left twice from 15: through north to 345, 75 degrees beyond west.
    win::test::PressShiftedBracket(w, VK_OEM_4);
    win::test::PressShiftedBracket(w, VK_OEM_4);
    EXPECT_EQ(window->LookDirection, ViewDirection::West);
    EXPECT_EQ(window->LookTurn, 75.0);
    // A quarter turn keeps the turn beyond the quarter: 345 + 90 is 75.
    win::test::ProcessMessages();
    win::test::PressClientKey(w, VK_OEM_6);
    EXPECT_EQ(window->LookDirection, ViewDirection::North);
    EXPECT_EQ(window->LookTurn, 75.0);
}

TEST_F(ViewTurning, KeysQueuedMeanwhileAreShownInOneDrawingOfTheNewest) {
    const HWND w = window->HWindow;
    for (int i = 0; i < 6; ++i)
        win::test::PostShiftedBracket(w, VK_OEM_6);
    win::test::ProcessMessages();
    EXPECT_EQ(window->LookDirection, ViewDirection::East);
    EXPECT_EQ(window->LookTurn, 0.0) << "six steps of 15 degrees land on east exactly";
    const gdi::Bitmap coalesced = Client();
    // East reached by the quarter keys draws the same picture, compass and all.
    win::test::PressClientKey(w, VK_OEM_4);
    win::test::PressClientKey(w, VK_OEM_6);
    EXPECT_TRUE(Client() == coalesced);
}

TEST_F(ViewTurning, TheNewestHeadingAskedForWins) {
    window->TurnViewTo(30.0);
    window->TurnViewTo(45.0);
    EXPECT_TRUE(window->TurnShowPending());
    win::test::ProcessMessages();
    const gdi::Bitmap shown = Client();
    window->TurnViewTo(45.0);
    win::test::ProcessMessages();
    EXPECT_EQ(PanelPixelsChanged(*window, shown), 0) << "what was shown was 45 degrees";
    window->TurnViewTo(30.0);
    win::test::ProcessMessages();
    EXPECT_GT(PanelPixelsChanged(*window, shown), 1000) << "and 30 degrees looks otherwise";
}

// The 3D view's panel is 496 pixels wide: a drag of 124 pixels turns it 45 degrees, rightward
// clockwise.
TEST_F(ViewTurning, ADragAcrossTheViewTurnsItAndKeepsTheHeadingWhenItEnds) {
    const HWND w = window->HWindow;
    win::test::PressDownAt(w, 300, 250);
    win::test::DragPointerTo(w, 362, 250);
    win::test::ProcessMessages();
    EXPECT_EQ(window->LookTurn, 22.5);
    win::test::DragPointerTo(w, 424, 260);
    win::test::ProcessMessages();
    EXPECT_EQ(window->LookDirection, ViewDirection::North);
    EXPECT_EQ(window->LookTurn, 45.0);
    std::ifstream during(ViewPreferencesFileName);
    EXPECT_FALSE(during.is_open()) << "kept when the drag ends, not at every step";
    win::test::ReleaseAt(w, 424, 260);
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look north\nzoom 1\nheading 45.00\n");
    // Back left past north.
    win::test::PressDownAt(w, 424, 260);
    win::test::DragPointerTo(w, 176, 260);
    win::test::ReleaseAt(w, 176, 260);
    win::test::ProcessMessages();
    EXPECT_EQ(window->LookDirection, ViewDirection::West);
    EXPECT_EQ(window->LookTurn, 45.0);
}

TEST_F(ViewTurning, AClickOnTheViewOrADragFromTheMapTurnsNothing) {
    const HWND w = window->HWindow;
    win::test::PressAt(w, 300, 250);
    win::test::ProcessMessages();
    EXPECT_EQ(window->LookTurn, 0.0);
    EXPECT_FALSE(window->TurnShowPending());
    // A press on the map moves the focus as ever; moving on with the button held turns nothing.
    win::test::PressDownAt(w, 200, 60);
    win::test::DragPointerTo(w, 300, 60);
    win::test::ReleaseAt(w, 300, 60);
    win::test::ProcessMessages();
    EXPECT_EQ(window->LookTurn, 0.0);
    EXPECT_EQ(window->LookDirection, ViewDirection::North);
    std::ifstream kept(ViewPreferencesFileName);
    EXPECT_FALSE(kept.is_open());
}

// The needle runs from the middle of the stop button (44, 330) toward the tip 6 pixels away, two
// pixels wide and short of the tip itself, as lines end: at 45 degrees the tip is (48, 326), so
// the needle runs up through (46, 328) to (47, 327). No letter's bar shows meanwhile.
TEST_F(ViewTurning, BetweenTheLettersTheCompassShowsANeedle) {
    const gdi::Bitmap before = Client();
    EXPECT_NE(before.Pixel(46, 328), 0x00000000u);
    window->TurnViewTo(45.0);
    win::test::ProcessMessages();
    EXPECT_EQ(Client().Pixel(44, 330), 0x00000000u);
    EXPECT_EQ(Client().Pixel(46, 328), 0x00000000u);
    EXPECT_EQ(Client().Pixel(47, 327), 0x00000000u);
    EXPECT_NE(Client().Pixel(48, 326), 0x00000000u) << "short of the tip";
    EXPECT_NE(Client().Pixel(44, 325), 0x00000000u) << "not pointing north";
    for (const RECT& bar : {RECT{75, 337, 82, 339}, RECT{41, 369, 48, 371}, RECT{3, 337, 17, 339}})
        EXPECT_NE(Client().Pixel(bar.left, bar.top), 0x00000000u);
    // Pointing south-west at 225, the tip at (40, 334): down through (42, 332) to (41, 333).
    window->TurnViewTo(225.0);
    win::test::ProcessMessages();
    EXPECT_EQ(Client().Pixel(42, 332), 0x00000000u);
    EXPECT_EQ(Client().Pixel(41, 333), 0x00000000u);
    EXPECT_NE(Client().Pixel(47, 327), 0x00000000u) << "the needle at 45 degrees is gone";
    // Back at north the strip is its picture again.
    window->TurnViewTo(360.0);
    win::test::ProcessMessages();
    for (int y = 0; y < window->ClientHeight; ++y)
        for (int x = 0; x < 91; ++x)
            ASSERT_EQ(Client().Pixel(x, y), before.Pixel(x, y)) << "(" << x << ", " << y << ")";
}

class StartTurned : public MainWindowTest {
protected:
    void BeforeStart() override {
        std::ofstream(ViewPreferencesFileName) << "look south\nzoom 1\nheading 200.00\n";
    }
};

TEST_F(StartTurned, TheHeadingKeptLastTime) {
    EXPECT_EQ(window->LookDirection, ViewDirection::South);
    EXPECT_EQ(window->LookTurn, 20.0);
    EXPECT_NE(Client().Pixel(41, 369), 0x00000000u) << "no bar under S";
    EXPECT_EQ(Client().Pixel(43, 333), 0x00000000u) << "the needle toward 200 degrees";
}

}  // namespace
