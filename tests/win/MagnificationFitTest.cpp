// How far a window may be magnified within the free area of a screen: the main window's client
// area of 587 x 374 client pixels, a menu bar of 19 pixels and a window manager's frame of 1 pixel
// at the sides and bottom and 20 at the top. Its outer size at each magnification, worked out by
// hand: 1: 589 x 414; 2: 1176 x 788; 3: 1763 x 1162; 4: 2350 x 1536.

#include <gtest/gtest.h>

#include <string>

#include "win/widgets/internal/MagnificationFit.h"

namespace {

constexpr win::ClientSize MainClient{587, 374};
constexpr win::FrameMargins Openbox{1, 20, 1, 1};

int OneLineMenu(int) {
    return 19;
}

struct FitCase {
    const char* name;
    win::ClientSize area;
    int largest;
};

class LargestFittingMagnification : public ::testing::TestWithParam<FitCase> {};

TEST_P(LargestFittingMagnification, IsTheLargestWholeFrameWithinTheArea) {
    EXPECT_EQ(win::LargestFittingMagnification(MainClient, Openbox, GetParam().area, &OneLineMenu),
              GetParam().largest);
}

INSTANTIATE_TEST_SUITE_P(Areas, LargestFittingMagnification,
                         ::testing::Values(FitCase{"FullHdStopsAtTwo", {1920, 1080}, 2},
                                           FitCase{"ThreeExactly", {1763, 1162}, 3},
                                           FitCase{"ThreeOnePixelTooLow", {1763, 1161}, 2},
                                           FitCase{"ThreeOnePixelTooNarrow", {1762, 1162}, 2},
                                           FitCase{"LargeScreenFour", {2560, 1600}, 4},
                                           FitCase{"NeverBeyondFour", {10000, 10000}, 4},
                                           FitCase{"SmallScreenOne", {1024, 768}, 1},
                                           FitCase{"NothingFitsStillOne", {500, 300}, 1}),
                         [](const auto& param) { return std::string(param.param.name); });

// The menu bar is as high as it is at the magnified width: here one that wraps onto five lines
// below 1200 pixels. At 2 the window is 1176 wide: 748 + 95 + 21 = 864 high, more than 800; with
// the one-line height of the wider window it would have been 788.
TEST(LargestFittingMagnification, TakesTheMenuBarAtTheMagnifiedWidth) {
    const auto wrapping = [](int width) { return width < 1200 ? 95 : 19; };
    EXPECT_EQ(win::LargestFittingMagnification(MainClient, Openbox, {1200, 800}, wrapping), 1);
    EXPECT_EQ(win::LargestFittingMagnification(MainClient, Openbox, {1200, 864}, wrapping), 2);
}

}  // namespace
