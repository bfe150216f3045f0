// The 3D view looking each way: which samples stand where for small grids, pinned per direction;
// looking south at a grid is looking north at the same grid turned half round, and looking east
// or west, looking north at it turned a quarter; city labels stay on the ground they name.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "RenderFixture.h"
#include "TestColors.h"
#include "TurnedGrid.h"
#include "render/PerspectiveView.h"
#include "terrain/CityTable.h"
#include "view/ViewDirection.h"

namespace render::testing {
namespace {

// A 80 x 60 panel at (91, 125) on a client 200 wide: the surface is 100 x 60, shown from its
// column 10, so surface (x, y) is client (x + 81, y + 125). A focus area of 4 x 4 cells at
// (100, 100) with steps of one cell: five rows of five samples, the back row's samples at
// surface x = 10, 30, 50, 70, 90 on the base line y = 20. Every direction reads the same 5 x 5
// block of cells, rows and columns 100 to 104. Heights: 45 x 60 / 52.8 / 25 = 2.045 pixels per
// hundred feet, 204 hundredths: a sample of e hundred feet on the back row stands at
// (2000 - 204 e) / 100, so e = 0..4 gives surface y 20, 17, 15, 13, 11.
class SmallView : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        OpenClient(200, 200);
        LayOutSmallView(state);
    }

    void Fill(int (*height)(int row, int column)) {
        for (int row = 95; row < 110; ++row)
            for (int column = 95; column < 110; ++column)
                PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                             static_cast<std::int16_t>(height(row, column)));
    }

    // The highest black pixel in a client column below the panel's frame.
    int Skyline(int x) const {
        for (int y = 126; y < 185; ++y)
            if (client.Pixel(x, y) == colors::Black) return y;
        return -1;
    }
};

int RampRisingEast(int, int column) {
    return std::max(0, column - 100);
}
int RampRisingNorth(int row, int) {
    return std::max(0, 104 - row);
}

struct BackRowCase {
    const char* name;
    int (*height)(int row, int column);
    ViewDirection look;
    std::array<int, 3> skyline;  // client y over the back row's samples 1 to 3 (x 111, 131, 151)
};

class BackRow : public SmallView, public ::testing::WithParamInterface<BackRowCase> {};

TEST_P(BackRow, ShowsTheEdgeFarthestAwayAsTheViewLooks) {
    const BackRowCase& c = GetParam();
    Fill(c.height);
    state.LookDirection = c.look;
    Draw3DView(dc, state);
    EXPECT_EQ((std::array<int, 3>{Skyline(111), Skyline(131), Skyline(151)}), c.skyline);
}

// Back row heights 0..4 stand at client y 145, 142, 140, 138, 136.
INSTANTIATE_TEST_SUITE_P(
    Grids, BackRow,
    ::testing::Values(
        // Looking north the back row is the north edge, west on the left.
        BackRowCase{"RampEastLookingNorth", RampRisingEast, ViewDirection::North, {142, 140, 138}},
        // Looking south it is the south edge, east on the left.
        BackRowCase{"RampEastLookingSouth", RampRisingEast, ViewDirection::South, {138, 140, 142}},
        // Looking east it is the east edge, all of it at the ramp's top.
        BackRowCase{"RampEastLookingEast", RampRisingEast, ViewDirection::East, {136, 136, 136}},
        BackRowCase{"RampEastLookingWest", RampRisingEast, ViewDirection::West, {145, 145, 145}},
        BackRowCase{
            "RampNorthLookingNorth", RampRisingNorth, ViewDirection::North, {136, 136, 136}},
        BackRowCase{
            "RampNorthLookingSouth", RampRisingNorth, ViewDirection::South, {145, 145, 145}},
        // Looking east north is on the left; looking west it is on the right.
        BackRowCase{"RampNorthLookingEast", RampRisingNorth, ViewDirection::East, {138, 140, 142}},
        BackRowCase{"RampNorthLookingWest", RampRisingNorth, ViewDirection::West, {142, 140, 138}}),
    [](const auto& param) { return std::string(param.param.name); });

// A single peak of 900 feet at row 101, column 103 (north-east of the middle). Its top stands at
// (Y100 - 204 x 9) / 100 on its row: row 1 (base 29.9, samples 1 and 3 at surface x 28 and 71)
// gives y 11, row 3 (base 49.7, samples at x 26 and 73) gives y 31.
struct PeakCase {
    const char* name;
    ViewDirection look;
    int x, y;  // client pixel of the peak's top
};

class SinglePeak : public SmallView, public ::testing::WithParamInterface<PeakCase> {};

TEST_P(SinglePeak, StandsWhereTheDirectionPutsIt) {
    const PeakCase& c = GetParam();
    Fill([](int row, int column) { return row == 101 && column == 103 ? 9 : 0; });
    state.LookDirection = c.look;
    Draw3DView(dc, state);
    EXPECT_EQ(client.Pixel(c.x, c.y), colors::Black) << "the peak's top";
    EXPECT_NE(client.Pixel(c.x, c.y - 1), colors::Black) << "nothing of it higher";
    EXPECT_NE(client.Pixel(c.x - 1, c.y - 1), colors::Black);
    EXPECT_NE(client.Pixel(c.x + 1, c.y - 1), colors::Black);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, SinglePeak,
    ::testing::Values(PeakCase{"North", ViewDirection::North, 152, 136},  // row 1, sample 3
                      PeakCase{"South", ViewDirection::South, 107, 156},  // row 3, sample 1
                      PeakCase{"East", ViewDirection::East, 109, 136},    // row 1, sample 1
                      PeakCase{"West", ViewDirection::West, 154, 156}),   // row 3, sample 3
    [](const auto& param) { return std::string(param.param.name); });

// A city on the flat ground of cell (101, 103): latitude 48.31 N, longitude 123.28 W put it 1 row
// south of the focus area's top and 3 columns east of its left. Its disc stands on the sample of
// that cell: looking north on row 1 at sample 3, south on row 3 at sample 1, east on row 1 at
// sample 1, west on row 3 at sample 3 (the label's trapezoid puts it within a pixel of the
// sample: row 1 at client y 154, row 3 at y 174).
struct CityCase {
    const char* name;
    ViewDirection look;
    int x, y;  // client pixel of the disc's centre
};

class CityOnItsSample : public SmallView, public ::testing::WithParamInterface<CityCase> {};

TEST_P(CityOnItsSample, InEveryDirection) {
    const CityCase& c = GetParam();
    Fill([](int, int) { return 0; });
    state.LookDirection = c.look;
    Draw3DView(dc, state);
    const gdi::Bitmap plain = client;
    CityRecord& entry = CityTable[0];
    std::snprintf(entry.name, sizeof entry.name, "%s", "Camp, WA");
    entry.latitude = 4831;
    entry.longitude = 12328;
    cityCount = 1;
    state.ShowCities = 1;
    Draw3DView(dc, state);
    // The disc: the changed pixels left of the name, which begins 8 pixels right of the centre.
    EXPECT_EQ(ChangedBounds(client, plain, c.x - 8, c.y - 8, c.x + 5, c.y + 9),
              Rect16(c.x - 3, c.y - 3, c.x + 3, c.y + 3));
}

INSTANTIATE_TEST_SUITE_P(Directions, CityOnItsSample,
                         ::testing::Values(CityCase{"North", ViewDirection::North, 151, 154},
                                           CityCase{"South", ViewDirection::South, 106, 174},
                                           CityCase{"East", ViewDirection::East, 109, 154},
                                           CityCase{"West", ViewDirection::West, 154, 174}),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// Looking south at a grid draws what looking north at the grid turned half round draws.

// Heights with sea and lake samples among them; no markers, whose height depends on which
// neighbour is looked at first.
std::int16_t RandomCode(std::mt19937& random) {
    const int pick = static_cast<int>(random() % 40);
    if (pick == 0) return SeaCode;
    if (pick == 1) return LakeCode;
    return static_cast<std::int16_t>(random() % 120);
}

class HalfTurn : public RenderTest, public ::testing::WithParamInterface<bool> {
protected:
    gdi::Bitmap DrawLooking(ViewDirection look, const Rect16& focus) {
        OpenClient(587, 374);
        state.FocusRect = focus;
        state.LookDirection = look;
        Draw3DView(dc, state);
        return client;
    }
};

TEST_P(HalfTurn, LookingSouthIsLookingNorthAtTheTurnedGrid) {
    state.ShowColors = GetParam() ? 1 : 0;
    state.AutoScale = 0;
    state.Exaggeration = 6;
    std::mt19937 random(17);
    std::vector<std::int16_t> codes(GridRows * GridColumns);
    for (auto& code : codes)
        code = RandomCode(random);
    const auto put = [&](bool turned) {
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column) {
                const int from =
                    turned ? (GridRows - 1 - row) * GridColumns + (GridColumns - 1 - column)
                           : row * GridColumns + column;
                PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                             codes[static_cast<std::size_t>(from)]);
            }
    };
    const Rect16 focus = state.FocusRect;  // (236, 107, 364, 193)
    put(false);
    const gdi::Bitmap south = DrawLooking(ViewDirection::South, focus);
    put(true);
    const gdi::Bitmap north = DrawLooking(
        ViewDirection::North, Rect16(GridColumns - 1 - focus.right, GridRows - 1 - focus.bottom,
                                     GridColumns - 1 - focus.left, GridRows - 1 - focus.top));
    int differing = 0;
    for (int y = 0; y < 374; ++y)
        for (int x = 0; x < 587; ++x)
            differing += south.Pixel(x, y) != north.Pixel(x, y);
    EXPECT_EQ(differing, 0);
    // And the picture is not the one looking north at the grid as it lies.
    put(false);
    const gdi::Bitmap unturned = DrawLooking(ViewDirection::North, focus);
    int changed = 0;
    for (int y = 125; y < 374; ++y)
        for (int x = 91; x < 587; ++x)
            changed += south.Pixel(x, y) != unturned.Pixel(x, y);
    EXPECT_GT(changed, 1000);
}

INSTANTIATE_TEST_SUITE_P(Colors, HalfTurn, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "On" : "Off"; });

// ---------------------------------------------------------------------------------------------
// Looking east or west at a grid draws what looking north at the grid turned a quarter draws:
// the focus area's width and height swap, and every sample read, past the focus area's far edges
// too, lies in the turned block.

struct QuarterCase {
    const char* name;
    ViewDirection look;
    bool colors;
};

class QuarterTurn : public RenderTest, public ::testing::WithParamInterface<QuarterCase> {};

TEST_P(QuarterTurn, LookingEastOrWestIsLookingNorthAtTheTurnedGrid) {
    const QuarterCase& c = GetParam();
    state.ShowColors = c.colors ? 1 : 0;
    state.AutoScale = 0;
    state.Exaggeration = 6;
    std::mt19937 random(23);
    std::vector<std::int16_t> codes(GridSamples);
    for (auto& code : codes)
        code = RandomCode(random);
    const Rect16 focus = state.FocusRect;  // (236, 107, 364, 193): 128 x 86 cells
    const int width = state.FocusWidthCells;
    const int height = state.FocusHeightCells;
    turned_grid::PutTurned(codes, ViewDirection::North);
    state.LookDirection = c.look;
    Draw3DView(dc, state);
    const gdi::Bitmap turnedLook = client;

    turned_grid::PutTurned(codes, c.look);
    OpenClient(587, 374);
    state.LookDirection = ViewDirection::North;
    state.FocusRect = turned_grid::TurnedFocus(c.look, focus, width, height);
    state.FocusWidthCells = static_cast<std::int16_t>(height);
    state.FocusHeightCells = static_cast<std::int16_t>(width);
    Draw3DView(dc, state);
    int differing = 0;
    for (int y = 0; y < 374; ++y)
        for (int x = 0; x < 587; ++x)
            differing += turnedLook.Pixel(x, y) != client.Pixel(x, y);
    EXPECT_EQ(differing, 0);

    // And the turned grid is not the grid as it lay, seen the same way.
    turned_grid::PutTurned(codes, ViewDirection::North);
    OpenClient(587, 374);
    Draw3DView(dc, state);
    int changed = 0;
    for (int y = 125; y < 374; ++y)
        for (int x = 91; x < 587; ++x)
            changed += turnedLook.Pixel(x, y) != client.Pixel(x, y);
    EXPECT_GT(changed, 1000);
}

INSTANTIATE_TEST_SUITE_P(Directions, QuarterTurn,
                         ::testing::Values(QuarterCase{"EastColorsOff", ViewDirection::East, false},
                                           QuarterCase{"EastColorsOn", ViewDirection::East, true},
                                           QuarterCase{"WestColorsOff", ViewDirection::West, false},
                                           QuarterCase{"WestColorsOn", ViewDirection::West, true}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace render::testing
