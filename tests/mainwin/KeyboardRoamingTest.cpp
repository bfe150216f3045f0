// The arrow keys move the focus area one drift step, with a drift step's redraws, and stop at the
// sheet's edge; Escape stops a drift in every display mode; the expanded map takes no roaming
// keys.

#include <gtest/gtest.h>

#include "CommandIds.h"
#include "MainWindowFixture.h"

namespace {

using KeyboardRoaming = MainWindowTest;

struct KeyCase {
    const char* name;
    UINT key;
    UINT mode;                // the display command first; 0 for the main view
    int rowStep, columnStep;  // in tenths of the focus area's height and width
};

class ArrowKeys : public MainWindowTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ArrowKeys, MoveTheFocusOneDriftStepAndRedrawThe3DView) {
    const KeyCase& c = GetParam();
    if (c.mode != 0) win::test::SendCommand(window->HWindow, c.mode);
    const int row = window->FocusRow;
    const int column = window->FocusColumn;
    const int height = window->FocusHeightCells;
    const int width = window->FocusWidthCells;
    const Rect16 view = window->View3DRect;
    const gdi::Bitmap before = Client();
    win::test::PressClientKey(window->HWindow, c.key);
    EXPECT_EQ(window->FocusRow, row + c.rowStep * (height / 10));
    EXPECT_EQ(window->FocusColumn, column + c.columnStep * (width / 10));
    int changed = 0;
    for (int y = view.top; y < view.bottom; ++y)
        for (int x = view.left; x < view.right; ++x)
            changed += Client().Pixel(x, y) != before.Pixel(x, y);
    EXPECT_GT(changed, 100) << "the 3D view shows the new focus area";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ArrowKeys,
    ::testing::Values(KeyCase{"Up", VK_UP, 0, -1, 0}, KeyCase{"Right", VK_RIGHT, 0, 0, 1},
                      KeyCase{"Down", VK_DOWN, 0, 1, 0}, KeyCase{"Left", VK_LEFT, 0, 0, -1},
                      KeyCase{"UpInThe3DDisplay", VK_UP, cmd::Expand3DDisplay, -1, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(KeyboardRoaming, StopsAtTheSheetsEdge) {
    for (int i = 0; i < 40; ++i)
        win::test::PressClientKey(window->HWindow, VK_LEFT);
    EXPECT_EQ(window->FocusRect.left, 0);
    EXPECT_EQ(window->FocusColumn, window->FocusWidthCells / 2);
    win::test::PressClientKey(window->HWindow, VK_LEFT);
    EXPECT_EQ(window->FocusRect.left, 0) << "no further";
}

TEST_F(KeyboardRoaming, EscapeStopsADrift) {
    window->SetDrift(1);
    ASSERT_EQ(window->Drifting, 1);
    win::test::PressClientKey(window->HWindow, VK_ESCAPE);
    EXPECT_EQ(window->Drifting, 0);
    EXPECT_EQ(window->DriftDirection, 4);
}

// A drift started in the main view goes on after a change of display mode; Escape must stop it
// there too, without drawing the compass over the expanded map's colour legend.
class EscapeInEveryMode : public MainWindowTest, public ::testing::WithParamInterface<UINT> {};

TEST_P(EscapeInEveryMode, StopsADriftStartedInTheMainView) {
    win::test::ManualClock clock;
    window->SetDrift(DriftEast);
    win::test::SendCommand(window->HWindow, GetParam());
    win::test::ProcessMessages();
    const gdi::Bitmap before = Client();
    win::test::PressClientKey(window->HWindow, VK_ESCAPE);
    EXPECT_EQ(window->Drifting, 0);
    EXPECT_EQ(window->DriftDirection, DriftStopped);
    const int column = window->FocusColumn;
    clock.Advance(5000);
    EXPECT_EQ(window->FocusColumn, column) << "no tick moves the focus any more";
    if (GetParam() == cmd::ExpandTopographicView) {
        EXPECT_EQ(Client(), before) << "the legend stays as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, EscapeInEveryMode,
                         ::testing::Values(cmd::ReturnToMainView, cmd::Expand3DDisplay,
                                           cmd::ExpandTopographicView),
                         [](const auto& param) {
                             return param.param == cmd::ReturnToMainView  ? "Main"
                                    : param.param == cmd::Expand3DDisplay ? "Expanded3D"
                                                                          : "ExpandedTopo";
                         });

TEST_F(KeyboardRoaming, TheExpandedMapTakesNoRoamingKeys) {
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    const int row = window->FocusRow;
    win::test::PressClientKey(window->HWindow, VK_UP);
    EXPECT_EQ(window->FocusRow, row);
}

}  // namespace
