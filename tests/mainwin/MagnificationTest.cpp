// Magnifying the window: every client pixel shown as an N x N block, presses mapped back to the
// client pixel under them, the frame following, Ctrl with +, - and 0, "--zoom N", and the choice
// kept beside the settings file.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "MainWindowFixture.h"
#include "view/ViewPreferences.h"
#include "win/widgets/Magnification.h"

namespace {

using Magnification = MainWindowTest;

// Changes the magnification by direct call, by key, by stored preference and by command line, then
// compares the shown size, the client picture and the preferences file. Two sizes are kept apart
// throughout: the client area stays 587 x 374 pixels for layout and drawing, while the area shown
// is that size times the factor. Key changes are written to the preferences file; a factor from
// the command line holds for its run only. Preferences meant for the start must be written before
// the application starts.
std::string FileText(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(Magnification, StartsAtOneWithTheClientAreaShownPixelForPixel) {
    EXPECT_EQ(GetMagnification(window->HWindow), 1);
    EXPECT_EQ(win::test::ClientAreaShown(window->HWindow), (win::test::ShownSize{587, 374}));
}

TEST_F(Magnification, TheFrameFollowsAndTheClientAreaKeepsItsPixels) {
    const gdi::Bitmap before = Client();
    window->Magnify(2);
    EXPECT_EQ(win::test::ClientAreaShown(window->HWindow), (win::test::ShownSize{1174, 748}));
    EXPECT_EQ(window->ClientWidth, 587);
    EXPECT_EQ(window->ClientHeight, 374);
    win::test::ProcessMessages();
    int differing = 0;
    for (int y = 0; y < 374; ++y)
        for (int x = 0; x < 587; ++x)
            differing += Client().Pixel(x, y) != before.Pixel(x, y);
    EXPECT_EQ(differing, 0) << "every picture stays what it was";
}

// A press at a magnified position lands on the client pixel whose block holds it: the
// topographic map turns pixel (150, 60) into focus column trunc(59 x 600 / 275) = 128 and row
// trunc(60 x 300 / 125) = 144.
struct PressCase {
    const char* name;
    int factor;
    // In shown pixels, so already multiplied by the factor.
    int shownX, shownY;
};

class MagnifiedPress : public MainWindowTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(MagnifiedPress, LandsOnTheClientPixelUnderIt) {
    const PressCase& c = GetParam();
    window->Magnify(c.factor);
    win::test::PressShownAt(window->HWindow, c.shownX, c.shownY);
    // The map's left edge is at x = 91, which leaves 150 - 91 = 59 for the column formula.
    EXPECT_EQ(window->FocusColumn, 128);
    EXPECT_EQ(window->FocusRow, 144);
}

// All five positions divide down to client pixel (150, 60): 301 / 2, 451 / 3 and 603 / 4 each give
// 150 once the rest is dropped. Rounding 603 / 4 up to 151 would give column 130 and fail.
INSTANTIATE_TEST_SUITE_P(Blocks, MagnifiedPress,
                         ::testing::Values(PressCase{"OneFirstPixel", 1, 150, 60},
                                           PressCase{"TwoFirstPixelOfBlock", 2, 300, 120},
                                           PressCase{"TwoLastPixelOfBlock", 2, 301, 121},
                                           PressCase{"ThreeMiddle", 3, 451, 181},
                                           PressCase{"FourLastPixelOfBlock", 4, 603, 243}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Magnification, ControlKeysStepBetweenOneAndFour) {
    const HWND w = window->HWindow;
    // Presses the key with Ctrl held and returns the factor that results, so each line below
    // depends on the presses before it.
    const auto press = [&](UINT key) {
        win::test::PressClientKey(w, key, true);
        return GetMagnification(w);
    };
    EXPECT_EQ(press(VK_OEM_PLUS), 2);
    EXPECT_EQ(press(VK_OEM_PLUS), 3);
    EXPECT_EQ(press(VK_OEM_PLUS), 4);
    EXPECT_EQ(press(VK_OEM_PLUS), 4) << "no further";
    EXPECT_EQ(press(VK_OEM_MINUS), 3);
    // Goes from 3 straight to 1, where minus would have stopped at 2.
    EXPECT_EQ(press('0'), 1);
    EXPECT_EQ(press(VK_OEM_MINUS), 1) << "no smaller";
    EXPECT_EQ(window->FocusColumn, 300) << "the keys move nothing else";
}

// On a screen whose free area is 1920 x 1080 the window at 3 would be 1122 client rows and a
// menu bar high: Ctrl+Plus stops at 2, and what is kept is what the window shows.
TEST_F(Magnification, ControlPlusStopsAtTheLargestThatFitsTheScreen) {
    const win::test::PretendedScreen screen(1920, 1080);
    const HWND w = window->HWindow;
    EXPECT_EQ(LargestMagnification(w), 2);
    win::test::PressClientKey(w, VK_OEM_PLUS, true);
    win::test::PressClientKey(w, VK_OEM_PLUS, true);
    EXPECT_EQ(GetMagnification(w), 2);
    EXPECT_EQ(win::test::ClientAreaShown(w), (win::test::ShownSize{1174, 748}));
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look north\nzoom 2\n");
    SetMagnification(w, 3);
    EXPECT_EQ(GetMagnification(w), 2) << "the platform holds to it as well";
}

// The width decides alone on a tall area: 3 x 587 = 1761 pixels across.
struct WidthCase {
    const char* name;
    int areaWidth;
    int largest;
};

class MagnificationAcross : public MainWindowTest,
                            public ::testing::WithParamInterface<WidthCase> {};

TEST_P(MagnificationAcross, StopsWhereTheWindowNoLongerFits) {
    const win::test::PretendedScreen screen(GetParam().areaWidth, 4000);
    window->Magnify(4);
    EXPECT_EQ(GetMagnification(window->HWindow), GetParam().largest);
}

INSTANTIATE_TEST_SUITE_P(Widths, MagnificationAcross,
                         ::testing::Values(WidthCase{"ThreeFitsExactly", 1761, 3},
                                           WidthCase{"ThreeOnePixelTooWide", 1760, 2},
                                           WidthCase{"FourFitsExactly", 2348, 4},
                                           WidthCase{"EvenOneTooWide", 500, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(Magnification, PlusWithoutControlDoesNothing) {
    win::test::PressClientKey(window->HWindow, VK_OEM_PLUS, false);
    EXPECT_EQ(GetMagnification(window->HWindow), 1);
}

TEST_F(Magnification, IsKeptWithTheWayTheViewLooks) {
    win::test::PressClientKey(window->HWindow, VK_OEM_6);
    win::test::PressClientKey(window->HWindow, VK_OEM_PLUS, true);
    // Read while the window is still open, so the choices must be written when they are made, not
    // on closing. The direction of view comes before the magnification.
    EXPECT_EQ(FileText(ViewPreferencesFileName), "look east\nzoom 2\n");
}

class StartMagnified : public MainWindowTest {
protected:
    void BeforeStart() override { std::ofstream(ViewPreferencesFileName) << "zoom 3\n"; }
};

TEST_F(StartMagnified, AtTheMagnificationKeptLastTime) {
    EXPECT_EQ(GetMagnification(window->HWindow), 3);
    EXPECT_EQ(win::test::ClientAreaShown(window->HWindow), (win::test::ShownSize{1761, 1122}));
    EXPECT_EQ(window->ClientWidth, 587);
}

// Kept on a larger screen, the magnification starts at what fits this one, and stays kept.
class StartMagnifiedOnAFullHdScreen : public StartMagnified {
protected:
    win::test::PretendedScreen screen{1920, 1080};
};

TEST_F(StartMagnifiedOnAFullHdScreen, AtWhatFits) {
    EXPECT_EQ(GetMagnification(window->HWindow), 2);
    EXPECT_EQ(window->ClientWidth, 587);
    EXPECT_EQ(window->ClientHeight, 374);
    EXPECT_EQ(FileText(ViewPreferencesFileName), "zoom 3\n");
}

// "--zoom N" on the command line chooses the magnification of the run, brought down to 4 and to
// what fits the screen (the command line takes whole numbers from 1 up and refuses the rest);
// without it the one kept.
struct ZoomOption {
    const char* name;
    std::optional<int> asked;
    int expected;
    int screenWidth = 0;  // of a screen 4000 high; 0: no screen to fit
};

class ZoomOnCommandLine : public MainWindowTest, public ::testing::WithParamInterface<ZoomOption> {
protected:
    void BeforeStart() override { std::ofstream(ViewPreferencesFileName) << "zoom 3\n"; }
};

TEST_P(ZoomOnCommandLine, ChoosesTheRunsMagnification) {
    const win::test::PretendedScreen screen(GetParam().screenWidth, 4000);
    app.reset();
    win::test::ProcessMessages();
    app = std::make_unique<TReliefApp>(TReliefApp::AppName, HINSTANCE{1}, HINSTANCE{}, "",
                                       SW_SHOWNORMAL);
    app->StartZoom = GetParam().asked;
    ASSERT_TRUE(app->Start());
    win::test::ProcessMessages();
    window = static_cast<TMainWindow*>(app->MainWindow.get());
    EXPECT_EQ(GetMagnification(window->HWindow), GetParam().expected);
    EXPECT_EQ(FileText(ViewPreferencesFileName), "zoom 3\n") << "a run's choice is not kept";
}

INSTANTIATE_TEST_SUITE_P(Options, ZoomOnCommandLine,
                         ::testing::Values(ZoomOption{"Two", 2, 2}, ZoomOption{"One", 1, 1},
                                           ZoomOption{"TooLarge", 9, 4},
                                           // 3 x 587 = 1761 across.
                                           ZoomOption{"BeyondTheScreen", 3, 2, 1760},
                                           ZoomOption{"AsFarAsTheScreenHolds", 9, 3, 1761},
                                           ZoomOption{"None", std::nullopt, 3}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
