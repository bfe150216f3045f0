// Drift on the timer, and the left button on each zone of the main window: compass, option rows,
// topographic map, locator map, and the expanded map's cells.

#include <gtest/gtest.h>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "TestColors.h"
#include "view/SettingsFile.h"
#include "win/messaging/Timers.h"

namespace {

class Drift : public MainWindowTest {
protected:
    void Press(int x, int y) { win::test::PressAt(window->HWindow, x, y); }
    // One full drift period. The north test pins this length: nothing moves after 1100, the first
    // step comes after 100 more.
    void Tick() { clock.Advance(1200); }

    // Time moves only when a test advances it. As a member of the fixture the clock is in place
    // before SetUp runs.
    win::test::ManualClock clock{5000};
};

TEST_F(Drift, NorthMovesATenthOfTheHeightEachTick) {
    Press(45, 312);
    EXPECT_EQ(window->Drifting, 1);
    EXPECT_EQ(window->DriftDirection, 0);
    EXPECT_EQ(Client().Pixel(45, 310), colors::LightGrey) << "north sunken and filled";
    clock.Advance(1100);
    EXPECT_EQ(window->FocusRow, 150) << "not before the period";
    clock.Advance(100);
    EXPECT_EQ(window->FocusRow, 150 - 86 / 10);
    Tick();
    EXPECT_EQ(window->FocusRow, 150 - 2 * 8);
    EXPECT_EQ(window->FocusColumn, 300);
}

TEST_F(Drift, StopsAtTheEdgeOnTheTickThatReachesIt) {
    Press(45, 312);
    int ticks = 0;
    while (window->Drifting && ticks < 100) {
        Tick();
        ++ticks;
    }
    EXPECT_EQ(window->Drifting, 0);
    EXPECT_EQ(window->DriftDirection, 4);
    EXPECT_EQ(window->FocusRect.top, 0);
    EXPECT_EQ(ticks, 14) << "107 rows above the area, 8 a step";
    EXPECT_EQ(Client().Pixel(45, 330), colors::LightGrey) << "stop sunken again";
    const std::int16_t row = window->FocusRow;
    Tick();
    EXPECT_EQ(window->FocusRow, row) << "no timer any more";
}

TEST_F(Drift, TurningKeepsTheTimerAndStopStops) {
    Press(45, 312);
    Press(63, 330);  // east
    EXPECT_EQ(window->DriftDirection, 1);
    EXPECT_EQ(window->Drifting, 1);
    Tick();
    EXPECT_EQ(window->FocusColumn, 300 + 128 / 10);
    // The row is unchanged because no tick fell between the press on north and the press on east.
    // The single tick moved the column by 128 / 10 = 12.
    EXPECT_EQ(window->FocusRow, 150);
    Press(45, 330);  // stop
    EXPECT_EQ(window->Drifting, 0);
    Tick();
    EXPECT_EQ(window->FocusColumn, 312);
}

TEST_F(Drift, TimerThatCannotBeMadeIsAskedAbout) {
    win::FailNextTimers(2);
    answers.Push(IDRETRY);
    answers.Push(IDCANCEL);
    Press(45, 312);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].text, "Could not Create Timer");
    EXPECT_EQ(answers.Asked()[0].caption, "Drift Activation");
    EXPECT_EQ(answers.Asked()[0].style, static_cast<UINT>(MB_RETRYCANCEL));
    Tick();
    EXPECT_EQ(window->FocusRow, 142) << "the last attempt after Cancel made the timer";
}

struct ZoneCase {
    const char* name;
    int x;
    int y;
    // The last three fields are the window's values expected after the press. The cases start from
    // 0 in each, so a 1 marks the one thing the press turned on.
    std::int16_t drifting;
    std::int16_t colors;
    std::int16_t cities;
};

class StripZones : public MainWindowTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(StripZones, StrictBounds) {
    const ZoneCase& c = GetParam();
    win::test::PressAt(window->HWindow, c.x, c.y);
    EXPECT_EQ(window->Drifting, c.drifting);
    EXPECT_EQ(window->ShowColors, c.colors);
    EXPECT_EQ(window->ShowCities, c.cities);
    // Holds for every case, including the presses just above and just below the Auto-Scale row,
    // which must not reach it.
    EXPECT_EQ(window->AutoScale, 1);
}

// The cases named after edges and gaps differ little from those that hit: NorthEdge has the y of
// North but x 40 instead of 45, and y 187 lies between the Colors press at 170 and the Cities
// press at 190.
INSTANTIATE_TEST_SUITE_P(Presses, StripZones,
                         ::testing::Values(ZoneCase{"North", 45, 312, 1, 0, 0},
                                           ZoneCase{"AboveTheCompass", 45, 305, 0, 0, 0},
                                           ZoneCase{"NorthEdge", 40, 312, 0, 0, 0},
                                           ZoneCase{"Colors", 30, 170, 0, 1, 0},
                                           ZoneCase{"Cities", 30, 190, 0, 0, 1},
                                           ZoneCase{"BetweenColorsAndCities", 30, 187, 0, 0, 0},
                                           ZoneCase{"BetweenCitiesAndAutoScale", 30, 207, 0, 0, 0},
                                           ZoneCase{"BelowAutoScale", 30, 227, 0, 0, 0},
                                           ZoneCase{"LatLongBox", 30, 20, 0, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

using Mouse = MainWindowTest;

TEST_F(Mouse, AutoScaleRowActsAsItsMenuItem) {
    win::test::PressAt(window->HWindow, 30, 215);
    EXPECT_EQ(window->AutoScale, 0);
    for (const auto& item : win::test::ShownMenu(window->HWindow)) {
        if (item.text == "&Auto-Scale") {
            EXPECT_FALSE(item.checked);
        }
    }
}

TEST_F(Mouse, TopographicMapPressMovesTheFocusThere) {
    // The map panel starts at x 91, so this is pixel (55, 25) within it. At about 2.18 columns and
    // 2.4 rows a pixel that gives column 120 and row 60.
    win::test::PressAt(window->HWindow, 91 + 55, 25);
    EXPECT_EQ(window->FocusColumn, 120);
    EXPECT_EQ(window->FocusRow, 60);
    // Half of 132 cells left of the centre: 120 - 66 = 54. The same 100 miles take 128 cells
    // further south, since degrees of longitude narrow towards the north.
    EXPECT_EQ(window->FocusRect.left, 54) << "132 cells wide at 49 N";
    // The top-left corner: column 0, row 0, pulled inside the grid.
    win::test::PressAt(window->HWindow, 91, 0);
    // An area centred on column 0 and row 0 would begin at negative cells, so it is moved until
    // its left and top are 0.
    EXPECT_EQ(window->FocusRect.left, 0);
    EXPECT_EQ(window->FocusRect.top, 0);
}

TEST_F(Mouse, LocatorPressAnsweredNoChangesNothing) {
    answers.Push(IDNO);
    const gdi::Bitmap before = Client();
    // 40 N 115 W on the locator map: (125 - 115) x 3.75 = 37.5 right, (50 - 40) x 5 = 50 down.
    win::test::PressAt(window->HWindow, 366 + 40, 52);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].text, "Load new map?");
    EXPECT_EQ(answers.Asked()[0].caption, "Change Map");
    EXPECT_EQ(answers.Asked()[0].style, static_cast<UINT>(MB_ICONQUESTION | MB_YESNO));
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_EQ(window->CandidateLatitude, 50);
    EXPECT_EQ(Client(), before) << "the dotted frame is gone again";
}

TEST_F(Mouse, LocatorPressAnsweredYesLoadsTheSheet) {
    answers.Push(IDYES);
    win::test::PressAt(window->HWindow, 366 + 40, 52);
    // Longitude trunc(125 - 40 x 60 / 225) = 114, latitude trunc(50 - 52 / 5) = 39: sheet 42 N 119
    // W.
    EXPECT_EQ(window->SheetLatitude, 42);
    EXPECT_EQ(window->SheetLongitude, 119);
    EXPECT_EQ(window->FocusColumn, 300);
    EXPECT_EQ(window->FocusRow, 150);
    // 42 N 119 W on the locator map: 6 of its 60 degrees across 225 pixels is 22.5, so
    // x = 366 + 22; 8 of its 25 degrees down 125 pixels is y = 40.
    EXPECT_EQ(Client().Pixel(388, 40), colors::Red) << "the new sheet's solid frame";
}

TEST_F(Mouse, LocatorPressOnTheLoadedSheetAsksNothing) {
    win::test::PressAt(window->HWindow, 366 + 10, 10);
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(Mouse, PressesWhereHiddenPanelsLayDoNothing) {
    win::test::SendCommand(window->HWindow, cmd::Expand3DDisplay);
    win::test::PressAt(window->HWindow, 150, 50);  // where the map lay
    win::test::PressAt(window->HWindow, 400, 50);  // where the locator lay
    EXPECT_EQ(window->FocusColumn, 300);
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(Mouse, ExpandedMapPressSelectsTheCellAndCentresTheFocus) {
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    // Panel 496 x 374 at (91, 0): x 300 is column 253, y 100 is row 80.
    win::test::PressAt(window->HWindow, 300, 100);
    // Cells are blocks of 60 by 60, named by their far edges. Column 253 falls in 240 to 300 and
    // row 80 in 60 to 120, giving 300 and 120. The focus goes to the middle of the block, column
    // 270 and row 90.
    EXPECT_EQ(window->CloseUpRow, 120);
    EXPECT_EQ(window->CloseUpColumn, 300);
    EXPECT_EQ(window->FocusRow, 90);
    EXPECT_EQ(window->FocusColumn, 270);
    const gdi::Bitmap marked = Client();
    // Another cell: the old marker goes, the new one comes.
    win::test::PressAt(window->HWindow, 500, 300);
    win::test::PressAt(window->HWindow, 300, 100);
    // Coming back to the first cell must give the identical picture; a marker left behind at the
    // other cell would differ.
    EXPECT_EQ(Client(), marked);
    // In the control strip outside the legend, near and far from the map: the first cell column.
    for (const int x : {80, 20}) {
        win::test::PressAt(window->HWindow, x, 100);
        EXPECT_EQ(window->CloseUpColumn, 60) << x;
    }
}

TEST_F(Mouse, ExitWritesTheViewTheNextStartReads) {
    win::test::PressAt(window->HWindow, 91 + 55, 25);
    window->AutoScale = 0;
    window->Exaggeration = 9;
    win::test::SendCommand(window->HWindow, cmd::Exit);
    EXPECT_EQ(app->MainWindow->HWindow, HWND{}) << "closed";
    // The new application is built before the assignment destroys the old one. From then on window
    // points to an object that is gone, until it is fetched again below.
    app = std::make_unique<TReliefApp>(TReliefApp::AppName, HINSTANCE{1}, HINSTANCE{}, "",
                                       SW_SHOWNORMAL);
    ASSERT_TRUE(app->Start());
    win::test::ProcessMessages();
    window = static_cast<TMainWindow*>(app->MainWindow.get());
    EXPECT_EQ(window->SheetLatitude, 50);
    EXPECT_EQ(window->FocusColumn, 120);
    EXPECT_EQ(window->FocusRow, 60);
    EXPECT_EQ(window->FocusWidthMiles, 100);
    EXPECT_EQ(window->AutoScale, 1) << "options start from their defaults";
    ViewState read;
    // The multiplier is read from the file itself, which shows that Exit wrote 9 even though the
    // restarted window has AutoScale on again.
    ReadSettingsFile(read);
    EXPECT_EQ(read.Exaggeration, 9);
}

}  // namespace
