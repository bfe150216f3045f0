// The viewshed on the topographic map as a user works it: Terrain > Viewshed, a press on the map
// picks the observer and the map shades what cannot be seen from there, Shift and the pointer
// carry the observer, Observer Height sets the eye, Clear Viewshed gives the map back as it was.
// The program starts on the sheet of 50 N 125 W; its main-view map fills (91, 0)-(366, 125),
// 275 pixels for 600 columns and 125 for 300 rows.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "view/ViewPreferences.h"
#include "win/messaging/Messages.h"

namespace {

using ViewshedShadingTest = MainWindowTest;
using win::ModalKind;
using win::ModalQuestion;

constexpr int MapLeft = 91, MapRight = 366, MapBottom = 125;
// The focus frame and the observer's cross are drawn over the shading: pixels near them are
// left out of the comparisons. The default focus (column 300, row 150) frames x 205 to 252.
bool NearOverlays(int x, int y, int crossX, int crossY) {
    return (x >= 200 && x <= 257) || (std::abs(x - crossX) <= 3 && std::abs(y - crossY) <= 3) ||
           x == MapLeft || x == MapRight - 1 || y == 0 || y == MapBottom - 1;
}

std::string FileText(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// How many map pixels differ between two pictures, and whether every one that differs is the
// earlier colour at a third, channel by channel.
struct MapChange {
    int darkened = 0;
    int other = 0;
};

MapChange Compare(const gdi::Bitmap& before, const gdi::Bitmap& after, int crossX, int crossY) {
    MapChange change;
    for (int y = 0; y < MapBottom; ++y) {
        for (int x = MapLeft; x < MapRight; ++x) {
            if (NearOverlays(x, y, crossX, crossY)) continue;
            const COLORREF was = before.Pixel(x, y), is = after.Pixel(x, y);
            if (was == is) continue;
            const bool third = (is & 0xFF) == (was & 0xFF) / 3 &&
                               ((is >> 8) & 0xFF) == ((was >> 8) & 0xFF) / 3 &&
                               ((is >> 16) & 0xFF) == ((was >> 16) & 0xFF) / 3;
            ++(third ? change.darkened : change.other);
        }
    }
    return change;
}

TEST_F(ViewshedShadingTest, APressPicksTheObserverAndClearGivesTheMapBack) {
    const gdi::Bitmap before = Client();
    const auto focusColumn = window->FocusColumn, focusRow = window->FocusRow;
    win::test::SendCommand(window->HWindow, cmd::Viewshed);
    win::test::PressAt(window->HWindow, 130, 30);

    EXPECT_EQ(window->FocusColumn, focusColumn) << "the press picked the observer instead";
    EXPECT_EQ(window->FocusRow, focusRow);
    ASSERT_TRUE(window->Shading.shown);
    // The middle of pixel (130, 30): row 30.5 x 300 / 125, column 39.5 x 600 / 275.
    EXPECT_DOUBLE_EQ(window->ObserverRow, 73.2);
    EXPECT_NEAR(window->ObserverColumn, 86.1818, 1e-4);
    // 50 - 73.2 / 60 N, 125 - 86.18 / 60 W.
    EXPECT_NEAR(window->Shading.latitude, 48.78, 1e-9);
    EXPECT_NEAR(window->Shading.longitudeWest, 123.5636, 1e-4);

    const MapChange shaded = Compare(before, Client(), 130, 30);
    EXPECT_EQ(shaded.other, 0) << "only darkening";
    EXPECT_GT(shaded.darkened, 1000) << "the ground the mountains hide";
    EXPECT_EQ(Client().Pixel(130, 30), 0x00FFFFFFu) << "the observer's cross";
    EXPECT_EQ(Client().Pixel(128, 30), 0x00FFFFFFu);

    win::test::SendCommand(window->HWindow, cmd::ClearViewshed);
    EXPECT_FALSE(window->Shading.shown);
    for (int y = 0; y < Client().Height(); ++y)
        for (int x = 0; x < Client().Width(); ++x)
            ASSERT_EQ(Client().Pixel(x, y), before.Pixel(x, y)) << x << ", " << y;
}

TEST_F(ViewshedShadingTest, OnlyTheNextPressPicksAndTheExpandedMapPicksToo) {
    win::test::SendCommand(window->HWindow, cmd::Viewshed);
    win::test::PressAt(window->HWindow, 130, 30);
    const auto focusColumn = window->FocusColumn;
    win::test::PressAt(window->HWindow, 300, 100);
    EXPECT_NE(window->FocusColumn, focusColumn) << "the second press moves the focus";
    EXPECT_DOUBLE_EQ(window->ObserverRow, 73.2) << "and leaves the observer";

    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    win::test::SendCommand(window->HWindow, cmd::Viewshed);
    const int closeUpRow = window->CloseUpRow;
    const Rect16& map = window->TopoRect;
    win::test::PressAt(window->HWindow, map.left + 10, map.top + 20);
    EXPECT_EQ(window->CloseUpRow, closeUpRow) << "no close-up cell chosen";
    EXPECT_NEAR(window->ObserverRow, 20.5 * 300 / (map.bottom - map.top), 1e-9);
    EXPECT_NEAR(window->ObserverColumn, 10.5 * 600 / (map.right - map.left), 1e-9);
}

TEST_F(ViewshedShadingTest, APressOffTheMapStillWaitsForOne) {
    win::test::SendCommand(window->HWindow, cmd::Viewshed);
    win::test::PressAt(window->HWindow, 450, 60);  // the locator map
    EXPECT_FALSE(window->Shading.shown);
    EXPECT_TRUE(window->Shading.picking);
    win::test::PressAt(window->HWindow, 130, 30);
    EXPECT_TRUE(window->Shading.shown);
}

// Moves with Shift held carry the observer; moves that come before the window gets round to
// them give one viewshed, at the newest position.
TEST_F(ViewshedShadingTest, ShiftAndThePointerCarryTheObserverNewestFirst) {
    win::test::MovePointerWithShiftTo(window->HWindow, 120, 30);
    win::test::ProcessMessages();
    EXPECT_EQ(window->Shading.computations, 0) << "not before the command";

    win::test::SendCommand(window->HWindow, cmd::Viewshed);
    win::test::MovePointerWithShiftTo(window->HWindow, 120, 30);
    win::test::MovePointerWithShiftTo(window->HWindow, 140, 40);
    win::test::MovePointerWithShiftTo(window->HWindow, 160, 50);
    EXPECT_EQ(window->Shading.computations, 0) << "waiting for the window";
    win::test::ProcessMessages();
    EXPECT_EQ(window->Shading.computations, 1);
    EXPECT_DOUBLE_EQ(window->ObserverRow, 121.2);         // 50.5 x 300 / 125
    EXPECT_NEAR(window->ObserverColumn, 151.6364, 1e-4);  // 69.5 x 600 / 275
    EXPECT_TRUE(window->Shading.shown);

    win::test::MovePointerTo(window->HWindow, 200, 100);           // without Shift
    win::test::MovePointerWithShiftTo(window->HWindow, 500, 100);  // off the map
    win::test::ProcessMessages();
    EXPECT_EQ(window->Shading.computations, 1);
    EXPECT_DOUBLE_EQ(window->ObserverRow, 121.2);
}

TEST_F(ViewshedShadingTest, ObserverHeightIsKeptAndRaisesTheEye) {
    win::test::SendCommand(window->HWindow, cmd::Viewshed);
    win::test::PressAt(window->HWindow, 130, 30);
    const gdi::Bitmap lowEye = Client();

    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(q.kind, ModalKind::TextInput);
        EXPECT_EQ(q.caption, "Observer Height");
        EXPECT_EQ(*q.answerText, "2");
        *q.answerText = "1000";
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::ObserverHeight);
    EXPECT_EQ(window->Shading.observerMetres, 1000);
    EXPECT_EQ(window->Shading.computations, 2) << "worked out again";
    EXPECT_NE(FileText(ViewPreferencesFileName).find("observer-height 1000\n"), std::string::npos);
    // From 1 km higher up more is seen: pixels shaded before show their colour again.
    const MapChange raised = Compare(lowEye, Client(), 130, 30);
    EXPECT_GT(raised.other, 100);

    answers.Push([](ModalQuestion& q) {
        *q.answerText = "tall";
        return IDOK;
    });
    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(q.kind, ModalKind::MessageBox);
        EXPECT_EQ(q.text, "The observer height must be a number of metres from 0 to 10000.");
        return IDOK;
    });
    win::test::SendCommand(window->HWindow, cmd::ObserverHeight);
    EXPECT_EQ(window->Shading.observerMetres, 1000) << "a height that is none changes nothing";
}

TEST_F(ViewshedShadingTest, AnotherSheetWithoutTheObserverDropsTheViewshed) {
    win::test::SendCommand(window->HWindow, cmd::Viewshed);
    win::test::PressAt(window->HWindow, 130, 30);
    window->GoToLocation(36.58f, 118.29f);  // a sheet far south of 48.8 N
    win::test::ProcessMessages();
    EXPECT_FALSE(window->Shading.shown);
    EXPECT_EQ(window->ShownViewshed, nullptr);
}

// With a path being drawn and a 3D view to turn, each press and move goes where it belongs: the
// press after Terrain > Viewshed picks the observer and the path takes the next ones, Shift
// carries the observer meanwhile, and a drag across the 3D view turns it without moving it.
TEST_F(ViewshedShadingTest, BesideAPathAndATurningViewEachPressGoesToItsOwn) {
    const HWND w = window->HWindow;
    win::test::SendCommand(w, cmd::DrawPath);
    win::test::PressAt(w, 150, 60);
    win::test::SendCommand(w, cmd::Viewshed);
    win::test::PressAt(w, 130, 30);
    ASSERT_TRUE(window->Shading.shown);
    EXPECT_DOUBLE_EQ(window->ObserverRow, 73.2);  // 30.5 x 300 / 125, as above
    EXPECT_EQ(window->Path.vertices.size(), 1u) << "the observer's press is no path point";
    EXPECT_TRUE(window->Path.drawing);
    win::test::PressAt(w, 250, 60);
    EXPECT_EQ(window->Path.vertices.size(), 2u);
    EXPECT_EQ(window->Shading.computations, 1);

    win::test::MovePointerWithShiftTo(w, 160, 50);
    win::test::ProcessMessages();
    EXPECT_EQ(window->Shading.computations, 2);
    EXPECT_DOUBLE_EQ(window->ObserverRow, 121.2);  // 50.5 x 300 / 125
    win::test::PressClientKey(w, VK_RETURN);
    win::test::ProcessMessages();
    EXPECT_FALSE(window->Path.drawing);
    EXPECT_EQ(window->Path.vertices.size(), 2u);

    // 62 pixels of the 3D view, 496 wide for half a turn, turn it 22.5 degrees.
    win::test::PressDownAt(w, 300, 250);
    win::test::DragPointerTo(w, 362, 250);
    win::test::ProcessMessages();
    win::test::ReleaseAt(w, 362, 250);
    EXPECT_EQ(window->LookTurn, 22.5);
    EXPECT_EQ(window->Shading.computations, 2);
    EXPECT_DOUBLE_EQ(window->ObserverRow, 121.2);
    EXPECT_TRUE(window->Shading.shown);
}

}  // namespace
