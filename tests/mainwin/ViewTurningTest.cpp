// [ and ] turn the 3D view a quarter turn; the compass marks the way it looks (nothing while it
// looks north); the choice is kept beside the settings file and read at the next start.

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
    // Counting stays inside the 3D view, so a change elsewhere in the window cannot satisfy the
    // test.
    const Rect16 view = window->View3DRect;
    int changed = 0;
    for (int y = view.top; y < view.bottom; ++y)
        for (int x = view.left; x < view.right; ++x)
            changed += Client().pixel(x, y) != before.pixel(x, y);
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
    // East, South and West in that order, right and bottom exclusive: the first covers x 75 to 81
    // and y 337 to 338.
    const RECT bars[] = {{75, 337, 82, 339}, {41, 369, 48, 371}, {3, 337, 17, 339}};
    for (const RECT& bar : bars) {
        const bool expected = bar == c.bar;
        for (int y = bar.top; y < bar.bottom; ++y)
            for (int x = bar.left; x < bar.right; ++x)
                ASSERT_EQ(Client().pixel(x, y) == 0x00000000, expected)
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
            ASSERT_EQ(Client().pixel(x, y), before.pixel(x, y)) << "(" << x << ", " << y << ")";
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
    EXPECT_EQ(Client().pixel(41, 369), 0x00000000u) << "the compass marks it from the start";
}

}  // namespace
