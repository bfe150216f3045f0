// The pointer readout: over the topographic map the place and height of the sample under the
// pointer, beside it, in a window of its own; over the 3D view, the control strip and in the
// expanded 3D display nothing.

#include <gtest/gtest.h>

#include <string>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "win/widgets/Magnification.h"

namespace {

// Samples of the loaded sheet (50 N 125 W) set to known codes.
class PointerReadout : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        Put(10, 20, 144);        // 49°50' N 124°40' W
        Put(151, 301, SeaCode);  // 47°29' N 119°59' W
        Put(60, 540, LakeCode);  // 49°00' N 116°00' W
        Put(299, 598, 7);        // by the sheet's south-east corner
    }
    static void Put(int row, int column, int code) {
        PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                     static_cast<std::int16_t>(code));
    }
    std::string TipAt(int x, int y) {
        win::test::MovePointerTo(window->HWindow, x, y);
        return win::test::PointerTipText(window->HWindow);
    }
};

// Client pixels worked out from the map's scale: the main view's map is 275 x 125 pixels for
// 600 x 300 samples from (91, 0); the expanded map 496 x 374 from (91, 0).
struct TipCase {
    const char* name;
    UINT display;  // 0: the main view
    int x, y;
    const char* text;
};

class Tips : public PointerReadout, public ::testing::WithParamInterface<TipCase> {};

TEST_P(Tips, NameThePlaceAndHeightOfTheSampleUnderThePointer) {
    const TipCase& c = GetParam();
    if (c.display != 0) win::test::SendCommand(window->HWindow, c.display);
    EXPECT_EQ(TipAt(c.x, c.y), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Samples, Tips,
    ::testing::Values(
        // Expanded map: column trunc(17 x 600 / 496) = 20, row trunc(13 x 300 / 374) = 10.
        TipCase{"PeakOnTheExpandedMap", cmd::ExpandTopographicView, 108, 13,
                "49\xB0"
                "50' N  124\xB0"
                "40' W\n14,400 ft  4,389 m"},
        // Main view: column trunc(138 x 600 / 275) = 301, row trunc(63 x 300 / 125) = 151.
        TipCase{"SeaInTheMainView", 0, 229, 63,
                "47\xB0"
                "29' N  119\xB0"
                "59' W\nsea"},
        TipCase{"LakeOnTheExpandedMap", cmd::ExpandTopographicView, 538, 75,
                "49\xB0"
                "00' N  116\xB0"
                "00' W\nlake"},
        // The last pixel: column trunc(495 x 600 / 496) = 598, row trunc(373 x 300 / 374) = 299.
        TipCase{"SouthEastCorner", cmd::ExpandTopographicView, 586, 373,
                "45\xB0"
                "01' N  115\xB0"
                "02' W\n700 ft  213 m"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PointerReadout, NothingOverThe3DViewTheLocatorMapOrTheStrip) {
    ASSERT_FALSE(TipAt(200, 60).empty()) << "over the map";
    EXPECT_EQ(TipAt(300, 250), "") << "the 3D view";
    ASSERT_FALSE(TipAt(200, 60).empty());
    EXPECT_EQ(TipAt(400, 60), "") << "the locator map";
    ASSERT_FALSE(TipAt(200, 60).empty());
    EXPECT_EQ(TipAt(45, 200), "") << "the control strip";
}

TEST_F(PointerReadout, NothingInTheExpanded3DDisplay) {
    win::test::SendCommand(window->HWindow, cmd::Expand3DDisplay);
    EXPECT_EQ(TipAt(200, 60), "");
}

TEST_F(PointerReadout, GoesWhenThePointerLeavesTheWindow) {
    ASSERT_FALSE(TipAt(200, 60).empty());
    win::test::MovePointerAway(window->HWindow);
    EXPECT_EQ(win::test::PointerTipText(window->HWindow), "");
}

TEST_F(PointerReadout, LeavesTheClientPixelsAsTheViewsDrewThem) {
    const gdi::Bitmap before = Client();
    TipAt(200, 60);
    TipAt(108, 13);
    for (int y = 0; y < 374; ++y)
        for (int x = 0; x < 587; ++x)
            ASSERT_EQ(Client().Pixel(x, y), before.Pixel(x, y));
}

TEST_F(PointerReadout, ReadsTheSampleUnderAMagnifiedPointer) {
    window->Magnify(2);
    win::test::SendCommand(window->HWindow, cmd::ExpandTopographicView);
    EXPECT_EQ(TipAt(108, 13),
              "49\xB0"
              "50' N  124\xB0"
              "40' W\n14,400 ft  4,389 m");
}

}  // namespace
