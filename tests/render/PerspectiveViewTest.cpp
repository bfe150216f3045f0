// The 3D view: the steps between rows and samples, the exaggeration auto-scale picks from five
// samples, where the block lands in the panel, the water marks and lake colours, the progress
// shown only when not drifting, and panels too small or too wide for the old point store.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "TestColors.h"
#include "render/PerspectiveGeometry.h"
#include "render/PerspectiveView.h"
#include "win/widgets/Cursor.h"

namespace render::testing {
namespace {

// The default main view's panel is (91, 125, 587, 374): 496 x 249, a surface 620 wide, of which
// columns 62 on show, so surface (x, y) lands on client (x + 29, y + 125).
constexpr int PanelTop = 125;
int ClientX(int surfaceX) {
    return surfaceX + 29;
}
int ClientY(int surfaceY) {
    return surfaceY + PanelTop;
}

void FillGrid(std::int16_t code) {
    for (int column = 0; column < GridColumns; ++column)
        for (int row = 0; row < GridRows; ++row)
            PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), code);
}

void Put(int row, int column, std::int16_t code) {
    PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), code);
}

// ---------------------------------------------------------------------------------------------
// Geometry of the trapezoid.

struct LayoutCase {
    const char* name;
    int panelWidth;
    int panelHeight;
    int focusWidth;  // cells
    int focusHeight;
    int rowStep;
    float rowSpacing;
    int columnStep;
    std::size_t rows;
    int firstRowSamples;
    int firstBase;      // the first base line, truncated
    int firstStripEnd;  // where the first row's strip ends
};

class PerspectiveLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PerspectiveLayout, StepsAndRowsFollowThePanel) {
    const LayoutCase& c = GetParam();
    const auto frame = perspective::FrameOf(c.panelWidth, c.panelHeight);
    ASSERT_TRUE(frame);
    const auto steps = perspective::StepsOf(*frame, c.focusWidth, c.focusHeight);
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->rowStep, c.rowStep);
    EXPECT_NEAR(steps->rowSpacing, c.rowSpacing, 0.001);
    EXPECT_EQ(steps->columnStep, c.columnStep);
    const std::vector<perspective::Row> rows = perspective::RowsOf(*frame, *steps, c.focusWidth);
    ASSERT_EQ(rows.size(), c.rows);
    EXPECT_EQ(rows.front().samples, c.firstRowSamples);
    EXPECT_EQ(rows.front().base100 / 100, c.firstBase);
    EXPECT_EQ(rows.front().nextBase, c.firstStripEnd);
    for (std::size_t i = 1; i < rows.size(); ++i) {
        EXPECT_GE(rows[i].samples, rows[i - 1].samples)
            << "rows widen towards the front, row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PerspectiveLayout,
    ::testing::Values(
        // The default main view: 100 miles around row 150 of the 50 N sheet.
        LayoutCase{"MainView", 496, 249, 128, 86, 3, 5.733f, 1, 29, 129, 83, 88},
        LayoutCase{"Expanded3D", 496, 374, 128, 86, 2, 5.740f, 1, 44, 129, 124, 130},
        // 300 miles: every third column and every seventh row.
        LayoutCase{"WidestFocus", 496, 249, 384, 260, 7, 4.425f, 3, 38, 129, 83, 87},
        // More samples in a row than the old 400-point store held.
        LayoutCase{"Panel3840x2000", 3840, 2000, 404, 260, 1, 5.077f, 1, 263, 405, 666, 671}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PerspectiveLayoutLimits, EmptyPanelsAndFocusAreasHaveNoLayout) {
    EXPECT_FALSE(perspective::FrameOf(0, 249));
    EXPECT_FALSE(perspective::FrameOf(496, 0));
    EXPECT_FALSE(perspective::FrameOf(-3, 249));
    const auto frame = perspective::FrameOf(496, 249);
    ASSERT_TRUE(frame);
    EXPECT_FALSE(perspective::StepsOf(*frame, 0, 86));
    EXPECT_FALSE(perspective::StepsOf(*frame, 128, 0));
}

struct ExaggerationCase {
    const char* name;
    int widthMiles;
    std::int16_t highest;
    std::int16_t expected;
};

class AutoExaggeration : public ::testing::TestWithParam<ExaggerationCase> {};

TEST_P(AutoExaggeration, FromWidthAndHighestSample) {
    const ExaggerationCase& c = GetParam();
    EXPECT_EQ(perspective::AutoExaggeration(c.widthMiles, c.highest), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoExaggeration,
    ::testing::Values(ExaggerationCase{"TruncatesEightPointEight", 100, 99, 8},
                      ExaggerationCase{"CappedAt20", 300, 0, 20},
                      ExaggerationCase{"NarrowAndHigh", 30, 145, 1},
                      ExaggerationCase{"HigherThanTheWidthGivesZero", 30, 300, 0},
                      // A negative carry value can make the divisor 0 or negative.
                      ExaggerationCase{"ZeroDivisorIsCapped", 100, -1, 20},
                      ExaggerationCase{"NoLowerLimit", 100, -3, -440}),
    [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// Drawing on the default main view.

class PerspectiveViewTest : public RenderTest {
protected:
    COLORREF At(int x, int y) const { return client.Pixel(x, y); }

    // The value line of the focus readout, which auto-scale redraws light grey.
    bool FocusReadoutDrawn() const { return At(80, 100) == colors::LightGrey; }
    // Below the status lines' texts, which ShowStatus clears light grey.
    bool StatusLinesDrawn() const { return At(80, 280) == colors::LightGrey; }
    // Black, or beside a black pixel.
    bool OnALine(int x, int y) const {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (At(x + dx, y + dy) == colors::Black) return true;
        return false;
    }
};

struct AutoScaleCase {
    const char* name;
    int widthMiles;
    std::int16_t corners[4];  // top-left, top-right, bottom-right, bottom-left
    std::int16_t centre;
    std::int16_t edgePeak;  // 0: none; else at the middle of the top and of the left edge
    std::int16_t expected;
    float verticalScale;  // 249 pixels for the focus width in hundreds of feet, times E
};

class PerspectiveAutoScale : public PerspectiveViewTest,
                             public ::testing::WithParamInterface<AutoScaleCase> {};

TEST_P(PerspectiveAutoScale, ScalesFromCornersAndCentreOnly) {
    const AutoScaleCase& c = GetParam();
    state.FocusWidthMiles = static_cast<std::int16_t>(c.widthMiles);
    UpdateFocusArea(state);
    const Rect16 f = state.FocusRect;
    Put(f.top, f.left, c.corners[0]);
    Put(f.top, f.right, c.corners[1]);
    Put(f.bottom, f.right, c.corners[2]);
    Put(f.bottom, f.left, c.corners[3]);
    Put(state.FocusRow, state.FocusColumn, c.centre);
    if (c.edgePeak != 0) {
        Put(f.top, (f.left + f.right) / 2, c.edgePeak);
        Put((f.top + f.bottom) / 2, f.left, c.edgePeak);
    }
    const float verticalScale = Draw3DView(dc, state);
    EXPECT_EQ(state.Exaggeration, c.expected);
    EXPECT_NEAR(verticalScale, c.verticalScale, 1e-5);
    EXPECT_TRUE(FocusReadoutDrawn());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerspectiveAutoScale,
    ::testing::Values(
        AutoScaleCase{"HighestOfFiveIs99", 100, {20, 99, 5, 0}, 30, 0, 8, 0.377273f},
        AutoScaleCase{"PeakMidEdgeDoesNotCount", 100, {20, 99, 5, 0}, 30, 240, 8, 0.377273f},
        AutoScaleCase{"AllZeroCappedAt20", 300, {0, 0, 0, 0}, 0, 0, 20, 0.314394f},
        AutoScaleCase{"Narrow30MilesHighest145", 30, {145, 3, 0, 0}, 7, 0, 1, 0.157197f}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PerspectiveViewTest, AMarkerAmongTheFiveSamplesTakesTheGroundBesideIt) {
    // The top-left corner, read first, is a marker: it reads as the sample west of it, not as
    // the value stored last.
    Put(state.FocusRect.top, state.FocusRect.left, MarkerCode);
    Put(state.FocusRect.top, state.FocusRect.left - 1, 150);
    PutElevation(-1, -1, 20);
    Draw3DView(dc, state);
    EXPECT_EQ(state.Exaggeration, 5) << "100 miles over 151 hundred feet";
}

TEST_F(PerspectiveViewTest, AMarkerIsDrawnAtTheHeightAndColourOfTheGroundBesideIt) {
    state.ShowColors = 1;
    CurrentPalette[16] = 0x00445566;  // code 42
    Put(state.FocusRect.top, state.FocusRect.left, MarkerCode);
    Put(state.FocusRect.top, state.FocusRect.left - 1, 42);
    Put(state.FocusRect.top, state.FocusRect.left + 1, 42);
    Put(state.FocusRow, state.FocusColumn, 150);  // read last by auto-scale, before the marker
    Draw3DView(dc, state);
    ASSERT_EQ(state.Exaggeration, 5);  // 100 miles over 151 hundred feet
    // The first segment runs from the marker, raised to (62, 73) by 42 at 23 hundredths of a
    // pixel each, to its neighbour at the same height; below it lies the colour of 42.
    EXPECT_EQ(At(ClientX(63), ClientY(78)), 0x00445566u);
    EXPECT_EQ(At(ClientX(63), ClientY(72)), colors::White) << "no wall at the carried 150";
}

TEST_F(PerspectiveViewTest, WithoutAutoScaleTheExaggerationStays) {
    state.AutoScale = 0;
    state.Exaggeration = 7;
    const float verticalScale = Draw3DView(dc, state);
    EXPECT_EQ(state.Exaggeration, 7);
    EXPECT_NEAR(verticalScale, 0.330114f, 1e-5);
    EXPECT_FALSE(FocusReadoutDrawn());
}

TEST_F(PerspectiveViewTest, FlatGroundLaysTheFirstProfileOnLine83AcrossThePanel) {
    state.AutoScale = 0;
    Draw3DView(dc, state);
    // The first row spans surface columns 62 to 557: exactly the panel inside its frame.
    for (int x = 92; x < 586; ++x) {
        ASSERT_EQ(At(x, ClientY(82)), colors::White) << "x " << x;
        ASSERT_EQ(At(x, ClientY(83)), colors::Black) << "x " << x;
    }
    EXPECT_EQ(At(300, ClientY(85)), colors::LightGrey) << "the strip below it, between connections";
    // Between the first two base lines (83 and 88) only the lines joining each sample to the one
    // behind it cross, one pixel each: samples 1 to 127 show inside the frame.
    int crossings = 0;
    for (int x = 92; x < 586; ++x)
        crossings += At(x, ClientY(85)) == colors::Black;
    EXPECT_EQ(crossings, 127);
}

TEST_F(PerspectiveViewTest, WithoutColoursOnlySeaAndLakeSamplesGetWaterMarks) {
    state.AutoScale = 0;
    const int top = state.FocusRect.top;
    const int left = state.FocusRect.left;
    Put(top, left + 10, SeaCode);   // surface x 100
    Put(top, left + 20, LakeCode);  // surface x 139, raised to y 81
    Put(top, left + 30, GreyCode);  // reads 1, not water
    Put(top, left + 128, SeaCode);  // the row's last sample, surface x 557
    Draw3DView(dc, state);
    // Marks are 4 pixels wide around their sample; the zero ground around reads 0 but is no sea.
    const auto waterIn = [&](int x0, int x1) {
        int count = 0;
        for (int y = 0; y < client.Height(); ++y)
            for (int x = x0; x < x1; ++x)
                count += At(x, y) == colors::DarkBlue;
        return count;
    };
    EXPECT_GT(waterIn(ClientX(98), ClientX(102)), 0) << "sea";
    EXPECT_GT(waterIn(ClientX(137), ClientX(141)), 0) << "lake";
    EXPECT_EQ(waterIn(ClientX(176), ClientX(180)), 0) << "grey code";
    EXPECT_EQ(waterIn(ClientX(555), client.Width()), 0) << "last sample";
    EXPECT_EQ(waterIn(0, client.Width()),
              waterIn(ClientX(98), ClientX(102)) + waterIn(ClientX(137), ClientX(141)))
        << "no other marks";
    EXPECT_EQ(At(ClientX(139), ClientY(80)), colors::White);
    EXPECT_EQ(At(ClientX(139), ClientY(81)), colors::Black)
        << "the lake's mark starts at its height";
}

TEST_F(PerspectiveViewTest, WithColoursALakeIsWaterColouredAtTheHeightOf42) {
    state.AutoScale = 0;
    state.Exaggeration = 10;
    state.ShowColors = 1;
    CurrentPalette[9] = 0x00112233;   // code 10
    CurrentPalette[16] = 0x00445566;  // code 42
    FillGrid(10);
    const int top = state.FocusRect.top;
    const int left = state.FocusRect.left;
    Put(top, left + 40, LakeCode);  // samples 40 and 41: surface x 216 and 220
    Put(top, left + 41, LakeCode);
    Put(top, left + 60, 42);  // samples 60 and 61: surface x 294 and 298
    Put(top, left + 61, 42);
    Draw3DView(dc, state);
    // 42 hundred feet at 47 hundredths of a pixel each raise both from line 83 to line 63.
    for (const int x : {ClientX(218), ClientX(296)}) {
        EXPECT_EQ(At(x, ClientY(62)), colors::White) << "x " << x;
        EXPECT_EQ(At(x, ClientY(63)), colors::Black) << "x " << x;
    }
    EXPECT_EQ(At(ClientX(218), ClientY(70)), colors::DarkBlue);
    EXPECT_EQ(At(ClientX(296), ClientY(70)), 0x00445566u);
    EXPECT_EQ(At(ClientX(250), ClientY(80)), 0x00112233u) << "ordinary ground";
}

class PerspectiveRealTerrain : public PerspectiveViewTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(PerspectiveRealTerrain, WhiteAboveTheFirstProfileAndBelowTheLast) {
    LoadBundledSheet(50, 125);
    state.ShowColors = GetParam() ? 1 : 0;
    Draw3DView(dc, state);
    ASSERT_GE(state.Exaggeration, 1);
    int inked = 0;
    for (int x = 92; x < 586; ++x) {
        // Inside the frame, from the top down and from the bottom up, the first pixel that is not
        // background belongs to a black line (a fill pixel may show at a step of a steep line):
        // no fill above the block or below its front edge.
        int y = PanelTop + 1;
        while (y < 373 && At(x, y) == colors::White)
            ++y;
        ASSERT_TRUE(OnALine(x, y)) << "from the top, x " << x << " y " << y;
        ASSERT_GT(y, PanelTop + 1) << "white under the frame, x " << x;
        y = 372;
        while (y > PanelTop && At(x, y) == colors::White)
            --y;
        ASSERT_TRUE(OnALine(x, y)) << "from the bottom, x " << x << " y " << y;
        ASSERT_LT(y, 372) << "white above the frame, x " << x;
        for (int row = PanelTop + 1; row < 373; ++row)
            inked += At(x, row) != colors::White && At(x, row) != colors::Black;
    }
    EXPECT_GT(inked, 20000) << "the block is filled";
}

INSTANTIATE_TEST_SUITE_P(Colours, PerspectiveRealTerrain, ::testing::Bool(), [](const auto& param) {
    return std::string(param.param ? "ColoursOn" : "ColoursOff");
});

TEST_F(PerspectiveViewTest, FramedInBlackAndDrawnInsideThePanelOnly) {
    LoadBundledSheet(50, 125);
    Draw3DView(dc, state);
    for (int x = 91; x < 587; ++x) {
        EXPECT_EQ(At(x, 125), colors::Black) << "top, x " << x;
        EXPECT_EQ(At(x, 373), colors::Black) << "bottom, x " << x;
        EXPECT_EQ(At(x, 124), colors::White) << "above, x " << x;
    }
    for (int y = 125; y < 374; ++y) {
        EXPECT_EQ(At(91, y), colors::Black) << "left, y " << y;
        EXPECT_EQ(At(586, y), colors::Black) << "right, y " << y;
        EXPECT_EQ(At(90, y), colors::White) << "left of it, y " << y;
    }
}

TEST_F(PerspectiveViewTest, CitiesOptionLabelsTheViewOnTop) {
    LoadBundledSheet(50, 125);
    state.FocusRow = 200;  // a focus area holding Yakima, WA
    UpdateFocusArea(state);
    Draw3DView(dc, state);
    const gdi::Bitmap without = client;
    state.ShowCities = 1;
    Draw3DView(dc, state);
    int labelled = 0;
    for (int y = 126; y < 373; ++y) {
        for (int x = 92; x < 586; ++x)
            labelled += client.Pixel(x, y) != without.Pixel(x, y);
    }
    EXPECT_GT(labelled, 100) << "a marker and a name over the terrain";
}

struct ProgressCase {
    const char* name;
    std::int16_t drifting;
    bool statusDrawn;
};

class PerspectiveProgress : public PerspectiveViewTest,
                            public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(PerspectiveProgress, StatusLinesOnlyWhenNotDriftingAndTheCursorComesBack) {
    state.Drifting = GetParam().drifting;
    const HCURSOR arrow = LoadCursor(HINSTANCE{}, IDC_ARROW);
    SetCursor(arrow);
    Draw3DView(dc, state);
    EXPECT_EQ(StatusLinesDrawn(), GetParam().statusDrawn);
    EXPECT_EQ(SetCursor(HCURSOR{}), arrow);
}

INSTANTIATE_TEST_SUITE_P(Cases, PerspectiveProgress,
                         ::testing::Values(ProgressCase{"Updating", 0, true},
                                           ProgressCase{"Drifting", 1, false}),
                         [](const auto& param) { return std::string(param.param.name); });

struct EmptyCase {
    const char* name;
    Rect16 panel;
    std::int16_t focusWidthCells;  // -1: as the focus area gives it
};

class PerspectiveEmpty : public PerspectiveViewTest,
                         public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(PerspectiveEmpty, DrawsNothingAndChangesNothing) {
    const EmptyCase& c = GetParam();
    state.View3DRect = c.panel;
    if (c.focusWidthCells >= 0) state.FocusWidthCells = c.focusWidthCells;
    const float verticalScale = Draw3DView(dc, state);
    EXPECT_EQ(client, gdi::Bitmap(587, 374, colors::White));
    EXPECT_EQ(state.Exaggeration, 1);
    EXPECT_EQ(verticalScale, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PerspectiveEmpty,
                         ::testing::Values(EmptyCase{"NoWidth", Rect16(91, 125, 91, 374), -1},
                                           EmptyCase{"NoHeight", Rect16(91, 125, 587, 125), -1},
                                           EmptyCase{"NegativeSize", Rect16(300, 200, 91, 125), -1},
                                           EmptyCase{"NoFocusWidth", Rect16(91, 125, 587, 374), 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(PerspectiveViewTest, Panel3840x2000DrawsRowsOfMoreThan400Points) {
    OpenClient(91 + 3840, 125 + 2000);
    LayOutMainView(state, 91 + 3840, 125 + 2000);
    state.FocusRow = 0;
    state.FocusWidthMiles = 300;
    UpdateFocusArea(state);
    ASSERT_EQ(state.FocusWidthCells, 404);
    state.ShowColors = 1;
    CurrentPalette[9] = 0x00112233;
    FillGrid(10);
    Draw3DView(dc, state);
    EXPECT_EQ(state.Exaggeration, 20);
    // The first row's segment 403 of 404, raised 25 pixels from line 666, near the right edge.
    EXPECT_EQ(client.Pixel(3925, 125 + 643), 0x00112233u);
    EXPECT_EQ(client.Pixel(3925, 125 + 639), colors::White);
    EXPECT_EQ(client.Pixel(91, 1000), colors::Black);
    EXPECT_EQ(client.Pixel(3930, 1000), colors::Black);
    EXPECT_EQ(client.Pixel(2000, 2124), colors::Black);
}

}  // namespace
}  // namespace render::testing
