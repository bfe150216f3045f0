// The panel rectangles of the three display modes, and the size message, which recomputes only
// the panels of the current mode and has the whole client area painted again.

#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "win/messaging/Messages.h"
#include "win/widgets/WindowScreen.h"

namespace {

constexpr Rect16 Untouched{-1, -2, -3, -4};

struct LayoutCase {
    const char* name;
    std::int16_t expanded3D;
    std::int16_t expandedTopo;
    std::int16_t width;
    std::int16_t height;
    Rect16 topo;
    Rect16 locator;
    Rect16 view3D;
};

class LayoutPanelsTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutPanelsTest, SetsTheRectanglesOfTheMode) {
    const LayoutCase& c = GetParam();
    TMainWindow w(nullptr, TReliefApp::AppName);
    w.Expanded3D = c.expanded3D;
    w.ExpandedTopo = c.expandedTopo;
    w.ClientWidth = c.width;
    w.ClientHeight = c.height;
    w.TopoRect = w.LocatorRect = w.View3DRect = Untouched;
    w.LayoutPanels();
    EXPECT_EQ(w.TopoRect, c.topo);
    EXPECT_EQ(w.LocatorRect, c.locator);
    EXPECT_EQ(w.View3DRect, c.view3D);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, LayoutPanelsTest,
    ::testing::Values(
        // At the starting width the locator reaches x = 591, 4 pixels past the client area.
        LayoutCase{"MainAt587",
                   0,
                   0,
                   587,
                   374,
                   {91, 0, 366, 125},
                   {366, 0, 591, 125},
                   {91, 125, 587, 374}},
        LayoutCase{
            "MainWide", 0, 0, 800, 600, {91, 0, 366, 125}, {366, 0, 591, 125}, {91, 125, 800, 600}},
        // Smaller than the fixed panels: they keep their rectangles and are clipped.
        LayoutCase{
            "MainTiny", 0, 0, 300, 100, {91, 0, 366, 125}, {366, 0, 591, 125}, {91, 125, 300, 100}},
        LayoutCase{"Expanded3D", 1, 0, 587, 374, Untouched, Untouched, {91, 0, 587, 374}},
        LayoutCase{"ExpandedTopo", 0, 1, 700, 500, {91, 0, 700, 500}, Untouched, Untouched},
        // The topographic flag is tested first.
        LayoutCase{"BothFlagsTopoWins", 1, 1, 587, 374, {91, 0, 587, 374}, Untouched, Untouched}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainWindowTest, SizeMessageInExpanded3DTouchesOnlyTheVisiblePanel) {
    window->Expanded3D = 1;
    window->LayoutPanels();
    win::test::ResizeClient(window->HWindow, 700, 450);
    win::test::ProcessMessages();
    EXPECT_EQ(window->ClientWidth, 700);
    EXPECT_EQ(window->ClientHeight, 450);
    EXPECT_EQ(window->View3DRect, (Rect16{91, 0, 700, 450}));
    EXPECT_EQ(window->TopoRect, (Rect16{91, 0, 366, 125})) << "left from the main view";
    EXPECT_EQ(window->LocatorRect, (Rect16{366, 0, 591, 125}));

    window->Expanded3D = 0;
    window->LayoutPanels();
    EXPECT_EQ(window->View3DRect, (Rect16{91, 125, 700, 450})) << "main view recomputes all three";
}

TEST_F(MainWindowTest, SizeMessageInExpandedTopoTouchesOnlyTheVisiblePanel) {
    window->ExpandedTopo = 1;
    window->LayoutPanels();
    win::test::ResizeClient(window->HWindow, 640, 400);
    win::test::ProcessMessages();
    EXPECT_EQ(window->TopoRect, (Rect16{91, 0, 640, 400}));
    EXPECT_EQ(window->View3DRect, (Rect16{91, 125, 587, 374})) << "kept from the start";
    EXPECT_EQ(window->LocatorRect, (Rect16{366, 0, 591, 125}));
}

struct ResizeCase {
    const char* name;
    std::int16_t expanded3D;
    std::int16_t expandedTopo;
    int fromWidth, fromHeight, toWidth, toHeight;
};

class AfterAResize : public MainWindowTest, public ::testing::WithParamInterface<ResizeCase> {
protected:
    // The client picture once the window has handled what it was sent.
    gdi::Bitmap Settled() {
        win::test::ProcessMessages();
        return Client();
    }
    // The picture a paint of the whole client area draws at the present size.
    gdi::Bitmap RepaintedWhole() {
        InvalidateRect(window->HWindow, nullptr, false);
        return Settled();
    }
};

// A stale picture of the old size (the 3D view in the top-left corner, or a strip of its frame)
// must not survive the change in any mode.
TEST_P(AfterAResize, TheWindowShowsOneWholeCurrentPicture) {
    const ResizeCase& c = GetParam();
    window->Expanded3D = c.expanded3D;
    window->ExpandedTopo = c.expandedTopo;
    window->LayoutPanels();
    win::test::ResizeClient(window->HWindow, c.fromWidth, c.fromHeight);
    RepaintedWhole();
    win::test::ResizeClient(window->HWindow, c.toWidth, c.toHeight);
    const gdi::Bitmap shown = Settled();
    ASSERT_EQ(shown.Width(), c.toWidth);
    ASSERT_EQ(shown.Height(), c.toHeight);
    EXPECT_EQ(shown, RepaintedWhole());
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AfterAResize,
    ::testing::Values(ResizeCase{"MainGrows", 0, 0, 300, 200, 1400, 900},
                      ResizeCase{"MainShrinks", 0, 0, 1400, 900, 500, 330},
                      ResizeCase{"MainWidensOnly", 0, 0, 587, 374, 900, 374},
                      ResizeCase{"Expanded3DGrows", 1, 0, 300, 200, 1400, 900},
                      ResizeCase{"Expanded3DShrinks", 1, 0, 1400, 900, 500, 330},
                      ResizeCase{"ExpandedTopoGrows", 0, 1, 300, 200, 1400, 900},
                      ResizeCase{"ExpandedTopoShrinks", 0, 1, 1400, 900, 500, 330}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(MainWindowTest, MaximisedMainViewShowsOneWholeCurrentPicture) {
    win::test::MaximizeWindow(window->HWindow);
    win::test::ProcessMessages();
    const gdi::Bitmap shown = Client();
    ASSERT_GT(shown.Width(), 587);
    InvalidateRect(window->HWindow, nullptr, false);
    win::test::ProcessMessages();
    EXPECT_EQ(shown, Client());
}

}  // namespace
