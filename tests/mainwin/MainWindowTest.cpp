// The main window as built: defaults, attributes, window class, menu states after set-up, the
// real client size, the overview image, and Exit.

#include <gtest/gtest.h>

#include <cstring>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "TestColors.h"
#include "gdi/Surface.h"
#include "win/messaging/Menu.h"
#include "win/widgets/WindowScreen.h"

namespace {

// Checks the main window at two stages. The first tests build the object alone, with no
// application and no window on screen, and read the defaults, creation attributes and overview
// image that the constructor makes. The later ones use the window the fixture has started and look
// at its client area, menu and icon; the Exit test replaces that run with one that has a message
// loop. The constructor already depends on the settings file, so the directory has to be prepared
// before the object is built.
TEST(MainWindowDefaults, ConstructorSetsEveryDefault) {
    TempDirectory empty;  // no settings file
    TMainWindow w(nullptr, TReliefApp::AppName);
    EXPECT_EQ(w.Title, "Orovia: Western U.S.");
    EXPECT_EQ(w.ClientWidth, 587);
    EXPECT_EQ(w.ClientHeight, 374);
    EXPECT_EQ(w.ShowColors, 0);
    EXPECT_EQ(w.ShowCities, 0);
    EXPECT_EQ(w.ShowMarkings, 0);
    EXPECT_EQ(w.AutoScale, 1);
    EXPECT_EQ(w.Drifting, 0);
    // The same value as DriftStopped.
    EXPECT_EQ(w.DriftDirection, 4);
    EXPECT_EQ(w.Expanded3D, 0);
    EXPECT_EQ(w.ExpandedTopo, 0);
    EXPECT_EQ(w.HelpOpened, 0);
    // Compares all seven bytes, the digit and six zeros. A string comparison would end at the
    // first zero and miss leftover bytes behind it.
    EXPECT_EQ(std::memcmp(w.LatitudeText, "0\0\0\0\0\0\0", 7), 0);
    EXPECT_EQ(std::memcmp(w.LongitudeText, "0\0\0\0\0\0\0", 7), 0);
    EXPECT_EQ(w.LandFillColor, colors::LightGrey);
    EXPECT_EQ(w.LineColor, colors::Black);
    EXPECT_EQ(w.BackgroundColor, colors::White);
    // The view a missing settings file leaves.
    EXPECT_EQ(w.SheetLatitude, 50);
    EXPECT_EQ(w.SheetLongitude, 125);
    EXPECT_EQ(w.FocusColumn, 300);
    EXPECT_EQ(w.FocusRow, 150);
    EXPECT_EQ(w.FocusWidthMiles, 100);
    EXPECT_EQ(w.Exaggeration, 1);
    EXPECT_EQ(w.CloseUpRow, 0);
    EXPECT_EQ(w.CloseUpColumn, 0);
    EXPECT_EQ(w.UseHighContrast, 1);
    EXPECT_EQ(w.UseNatural, 0);
    EXPECT_EQ(w.UseCustom, 0);
    // Laid out for the main view.
    EXPECT_EQ(w.TopoRect, (Rect16{91, 0, 366, 125}));
    // Begins at 125, where the topographic panel ends, and reaches the default client size of 587
    // x 374, so the layout is complete before any window exists.
    EXPECT_EQ(w.View3DRect, (Rect16{91, 125, 587, 374}));
}

TEST(MainWindowDefaults, AttributesAndWindowClass) {
    TMainWindow w(nullptr, TReliefApp::AppName);
    EXPECT_EQ(w.Attr.X, 10);
    EXPECT_EQ(w.Attr.Y, 50);
    // The outer size: 8 wider and 46 higher than the client area, which leaves room for frame,
    // caption and menu.
    EXPECT_EQ(w.Attr.W, 595);
    EXPECT_EQ(w.Attr.H, 420);
    // The value of WS_OVERLAPPEDWINDOW: caption, system menu, sizing border and both size boxes.
    EXPECT_EQ(w.Attr.Style, 0x00CF0000u);
    EXPECT_EQ(w.Attr.Menu, "zelk");

    WNDCLASS windowClass;
    w.GetWindowClass(windowClass);
    // Compared as a whole, so an added CS_HREDRAW or CS_VREDRAW would fail as well. Without
    // CS_DBLCLKS Windows would send no double-click messages.
    EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_DBLCLKS | CS_BYTEALIGNWINDOW))
        << "double clicks; no redraw of the whole window on a resize";
}

TEST(MainWindowDefaults, OverviewImageIsA303SquareAndIsReleased) {
    const gdi::LiveObjects before = gdi::CountLiveObjects();
    {
        TMainWindow w(nullptr, TReliefApp::AppName);
        const gdi::Bitmap* picture = gdi::TargetOf(w.Overview.surface);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->Width(), 303);
        EXPECT_EQ(picture->Height(), 303);
        EXPECT_EQ(gdi::BitmapOf(w.Overview.bitmap), picture) << "the picture is selected";
        EXPECT_EQ(gdi::CountLiveObjects().bitmaps, before.bitmaps + 1);
    }
    EXPECT_EQ(gdi::CountLiveObjects(), before) << "surface and picture deleted";
    EXPECT_EQ(gdi::MisuseCount(), 0);
}

TEST_F(MainWindowTest, ClientAreaIs587By374AtStart) {
    const gdi::Bitmap* client = win::test::ClientBitmap(window->HWindow);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Width(), 587);
    EXPECT_EQ(client->Height(), 374);
    EXPECT_EQ(win::test::ClientAreaShown(window->HWindow), (win::test::ShownSize{587, 374}));
    EXPECT_EQ(window->ClientWidth, 587) << "from the first size message";
    EXPECT_EQ(window->ClientHeight, 374);
    EXPECT_EQ(win::test::FrameTitle(window->HWindow), "Orovia: Western U.S.");
}

TEST_F(MainWindowTest, SetUpLeavesOnlyAutoScaleAndHighContrastCheckedAndMainViewGrayed) {
    EXPECT_EQ(window->MenuHandle, GetMenu(window->HWindow));
    const auto shown = win::test::ShownMenu(window->HWindow);
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(shown.empty());
    for (const win::test::ShownMenuItem& item : shown) {
        if (item.text == "-") continue;
        // Menu texts keep the ampersand that marks the access key, so the comparisons must include
        // it.
        const bool grayed = item.text == "Return to &Main View";
        EXPECT_EQ(item.enabled, !grayed) << item.text;
        const bool checked = item.text == "&Auto-Scale" || item.text == "&High-Contrast Palette";
        EXPECT_EQ(item.checked, checked) << item.text;
    }
    // A grayed item must also refuse to be chosen, not merely look gray.
    EXPECT_FALSE(win::test::ChooseMenuItem(window->HWindow, cmd::ReturnToMainView));
}

TEST_F(MainWindowTest, ExitClosesTheWindowAndEndsTheRun) {
    // Run again from the start with the loop, and choose Exit once it runs.
    app.reset();
    win::test::ProcessMessages();
    // Start is not called here, because running the application creates the main window itself.
    app = std::make_unique<TReliefApp>(TReliefApp::AppName, HINSTANCE{1}, HINSTANCE{}, "",
                                       SW_SHOWNORMAL);
    bool chosen = false;
    // The function is called once the loop runs and looks up the main window only then, since it
    // does not exist yet at this point. The watchdog's limit of 10000 keeps a failed Exit from
    // hanging the test.
    win::test::RunWithWatchdog(
        *app, [&] { chosen = win::test::ChooseMenuItem(app->MainWindow->HWindow, cmd::Exit); },
        10000);
    EXPECT_TRUE(chosen);
    EXPECT_EQ(app->Status, 0) << "the loop ended because the window closed";
    EXPECT_EQ(app->MainWindow, nullptr) << "the main window object is gone with the run";
}

TEST_F(MainWindowTest, WindowIconComesFromTheResources) {
    // The fixture installs the resources before it starts the application, which is what lets the
    // window find its icon.
    EXPECT_TRUE(win::test::FrameHasIcon(window->HWindow));
}

}  // namespace
