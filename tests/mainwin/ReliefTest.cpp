// The Terrain menu's relief: Hillshade lights the map (and the coloured 3D view) and turns off
// to the very picture it lit; Contour Interval offers its choices in a list and draws the lines;
// the expanded map then shows a scale bar; both choices are kept beside the settings file and
// read at the next start.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CommandIds.h"
#include "DialogIds.h"
#include "MainWindowFixture.h"
#include "TestColors.h"
#include "view/ViewPreferences.h"
#include "win/testseam/DialogSeam.h"

namespace {

using win::ModalQuestion;
using Relief = MainWindowTest;

std::string FileText(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

int ChangedPixels(const gdi::Bitmap& before, const gdi::Bitmap& after, const Rect16& area) {
    int changed = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            changed += before.Pixel(x, y) != after.Pixel(x, y);
    return changed;
}

bool SamePicture(const gdi::Bitmap& a, const gdi::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
    return true;
}

// Picks line `line` of the contour interval list and answers `button`.
void PickInterval(win::test::ScriptedAnswers& answers, int line, int button = IDOK) {
    answers.Push([line, button](ModalQuestion& q) {
        win::test::PickListLine(q.dialog, dlg::contours::List, line);
        return button;
    });
}

TEST_F(Relief, HillshadeLightsTheMapAndTurnsOffToTheSamePicture) {
    const gdi::Bitmap before = Client();
    win::test::SendCommand(window->HWindow, cmd::Hillshade);
    EXPECT_TRUE(Checked(window->HWindow, "&Hillshade"));
    EXPECT_GT(ChangedPixels(before, Client(), window->TopoRect), 2000) << "the slopes darken";
    EXPECT_EQ(ChangedPixels(before, Client(), window->View3DRect), 0)
        << "the 3D view without colours has nothing to light";
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look north\nzoom 1\nhillshade on\n");
    win::test::SendCommand(window->HWindow, cmd::Hillshade);
    EXPECT_FALSE(Checked(window->HWindow, "&Hillshade"));
    EXPECT_TRUE(SamePicture(before, Client()));
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look north\nzoom 1\n");
}

TEST_F(Relief, HillshadeLightsTheColoured3DViewAndLeavesShadingOnlyAlone) {
    win::test::SendCommand(window->HWindow, cmd::AddColors);
    const gdi::Bitmap coloured = Client();
    win::test::SendCommand(window->HWindow, cmd::Hillshade);
    EXPECT_GT(ChangedPixels(coloured, Client(), window->View3DRect), 1000);
    win::test::SendCommand(window->HWindow, cmd::Hillshade);
    win::test::SendCommand(window->HWindow, cmd::ShadingOnly);
    const gdi::Bitmap shading = Client();
    win::test::SendCommand(window->HWindow, cmd::Hillshade);
    EXPECT_TRUE(SamePicture(shading, Client())) << "the three greys stay as they are";
}

TEST_F(Relief, ContourIntervalOffersItsChoicesAndDrawsTheLines) {
    answers.Push([](ModalQuestion& q) {
        EXPECT_EQ(win::test::DialogCaption(q.dialog), "Contour Interval");
        EXPECT_EQ(
            win::test::ListLines(q.dialog, dlg::contours::List),
            (std::vector<std::string>{"Off", "200 feet", "500 feet", "1,000 feet", "2,000 feet"}));
        win::test::PickListLine(q.dialog, dlg::contours::List, 2);
        return IDOK;
    });
    const gdi::Bitmap before = Client();
    win::test::SendCommand(window->HWindow, cmd::ContourInterval);
    EXPECT_EQ(window->ContourFeet, 500);
    EXPECT_GT(ChangedPixels(before, Client(), window->TopoRect), 1000);
    EXPECT_EQ(ChangedPixels(before, Client(), window->View3DRect), 0);
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look north\nzoom 1\ncontours 500\n");

    PickInterval(answers, 4, IDCANCEL);
    win::test::SendCommand(window->HWindow, cmd::ContourInterval);
    EXPECT_EQ(window->ContourFeet, 500) << "Cancel keeps the interval";

    PickInterval(answers, 0);
    win::test::SendCommand(window->HWindow, cmd::ContourInterval);
    EXPECT_EQ(window->ContourFeet, 0);
    EXPECT_TRUE(SamePicture(before, Client()));
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look north\nzoom 1\n");
}

TEST_F(Relief, TheExpandedMapShowsAScaleBarWhileReliefIsOn) {
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    const gdi::Bitmap plain = Client();
    PickInterval(answers, 3);
    win::test::SendCommand(window->HWindow, cmd::ContourInterval);
    // The map is 496 pixels for ten degrees at 47.5 N, the sheet's middle: 49.6 / (69.2 x
    // cos 47.5) = 1.061 pixels a mile, so 100 miles fill 106 pixels of the 120 allowed and
    // 100 km 66. The bars begin 14 pixels in from the map's left edge (91), the miles' 33 rows
    // above its bottom (374), the kilometres' 19, each 3 rows high.
    const gdi::Bitmap& barred = Client();
    const auto black = [&](int x, int y) { return barred.Pixel(x, y) == colors::Black; };
    EXPECT_TRUE(black(105, 341) && black(210, 343)) << "100 mi";
    EXPECT_FALSE(black(211, 342));
    EXPECT_TRUE(black(105, 355) && black(170, 357)) << "100 km";
    EXPECT_FALSE(black(171, 356));
    EXPECT_EQ(barred.Pixel(102, 362), colors::White) << "in the bar's white box";
    EXPECT_NE(plain.Pixel(102, 362), barred.Pixel(102, 362));
}

class ReliefKept : public MainWindowTest {
protected:
    void BeforeStart() override {
        std::ofstream(ViewPreferencesFileName) << "hillshade on\ncontours 1000\n";
    }
};

TEST_F(ReliefKept, IsReadAtTheNextStart) {
    EXPECT_EQ(window->ShowHillshade, 1);
    EXPECT_EQ(window->ContourFeet, 1000);
    EXPECT_TRUE(Checked(window->HWindow, "&Hillshade"));
    answers.Push(IDOK);  // the list opens on the interval in force: OK as it stands keeps it
    win::test::SendCommand(window->HWindow, cmd::ContourInterval);
    EXPECT_EQ(window->ContourFeet, 1000);
}

}  // namespace
