// The 3D view looking along headings between the quarter directions: the walk of the focus area
// at the quarter headings is the quarter views' own; a single peak stands where the rows and
// samples at 30 and 45 degrees put it, its height mixed from the samples around each point; a
// small turn changes the picture little and a quarter turn much; a heading on a quarter direction
// draws that direction's picture; drawn in bands, a turned view has the pixels drawn at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <tuple>

#include "RenderFixture.h"
#include "TestColors.h"
#include "gdi/BandedDrawing.h"
#include "render/PathOverlay.h"
#include "render/PerspectiveView.h"
#include "render/TurnedWalk.h"
#include "terrain/CityTable.h"
#include "view/ViewHeading.h"

namespace render::testing {
namespace {

void Look(MainWindowState& state, double degrees) {
    const ViewHeading heading = HeadingOf(degrees);
    state.LookDirection = heading.quarter;
    state.LookTurn = heading.turn;
}

// ---------------------------------------------------------------------------------------------
// At the quarter headings the turned walk starts at the quarter view's first cell and steps as it
// does (a focus area of 128 x 86 cells at (236, 107)): north from the top left, east from the top
// right, south from the bottom right, west from the bottom left.

struct QuarterWalkCase {
    const char* name;
    double heading;
    double backRow, backColumn;
    double alongRows, alongColumns;
    double frontRows, frontColumns;
    int across, deep;
};

class TurnedWalkAtQuarters : public ::testing::TestWithParam<QuarterWalkCase> {};

TEST_P(TurnedWalkAtQuarters, IsTheQuarterViewsWalk) {
    const QuarterWalkCase& c = GetParam();
    const auto walk = perspective::TurnedWalkOf(c.heading, Rect16(236, 107, 364, 193), 128, 86);
    constexpr double Near = 1e-9;
    EXPECT_NEAR(walk.back.row, c.backRow, Near);
    EXPECT_NEAR(walk.back.column, c.backColumn, Near);
    EXPECT_NEAR(walk.alongRow.row, c.alongRows, Near);
    EXPECT_NEAR(walk.alongRow.column, c.alongColumns, Near);
    EXPECT_NEAR(walk.towardFront.row, c.frontRows, Near);
    EXPECT_NEAR(walk.towardFront.column, c.frontColumns, Near);
    EXPECT_EQ(walk.acrossCells, c.across);
    EXPECT_EQ(walk.deepCells, c.deep);
}

INSTANTIATE_TEST_SUITE_P(
    Headings, TurnedWalkAtQuarters,
    ::testing::Values(QuarterWalkCase{"North", 0, 107, 236, 0, 1, 1, 0, 128, 86},
                      QuarterWalkCase{"East", 90, 107, 364, 1, 0, 0, -1, 86, 128},
                      QuarterWalkCase{"South", 180, 193, 364, 0, -1, -1, 0, 128, 86},
                      QuarterWalkCase{"West", 270, 193, 236, -1, 0, 0, 1, 86, 128}),
    [](const auto& param) { return std::string(param.param.name); });

// Between them the square of ground turns about the focus area's middle: at 45 degrees both
// counts are the root mean square of 128 and 86 (109.04, so 109).
TEST(TurnedWalk, At45DegreesCountsMixWidthAndHeight) {
    const auto walk = perspective::TurnedWalkOf(45, Rect16(236, 107, 364, 193), 128, 86);
    EXPECT_EQ(walk.acrossCells, 109);
    EXPECT_EQ(walk.deepCells, 109);
    // The middle (150, 300) lies half the steps across and half deep from the back row's start.
    const auto middle = perspective::TurnedOffsetOf(walk, {150, 300});
    EXPECT_NEAR(middle.across, 54.5, 1e-9);
    EXPECT_NEAR(middle.deep, 54.5, 1e-9);
}

// ---------------------------------------------------------------------------------------------
// A 80 x 60 panel at (91, 125) on a client 200 wide: the surface is 100 x 60, shown from its
// column 10, so surface (x, y) is client (x + 81, y + 125). A focus area of 4 x 4 cells at
// (100, 100), steps of one cell: five rows of five samples. Row 0 lies on base line 20 with
// samples at surface x 10, 30, 50, 70, 90; row 1 on base 29.9 (stored 2989 hundredths) with
// samples at x (752 + 2123 k) / 100: 7, 28, 49, 71, 92. 45 x 60 / 52.8 / 25 = 2.045 pixels per
// hundred feet, 204 hundredths: h hundred feet on row 0 stands at trunc((2000 - 204 h) / 100).
class SmallTurnedView : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        OpenClient(200, 200);
        LayOutSmallView(state);
    }
};

// A single peak of 900 feet at row 101, column 103, the ground 0 around it.
//
// At 45 degrees the row runs (0.7071, 0.7071) a step (south, east) and toward the front
// (0.7071, -0.7071); the back row starts 2 steps of each before the middle (102, 102), at
// (99.1716, 102). Row 0 sample 2 lies at (100.5858, 103.4142): the peak is its south-west
// neighbour, weight 0.5858 x (1 - 0.4142) = 0.3431, 3.088 hundred feet, at surface
// (50, trunc((2000 - 630.0) / 100) = 13). Row 1 sample 2 at (101.2929, 102.7071) takes half the
// peak, 4.5, at (49, trunc((2989 - 918) / 100) = 20), lower; every other point is 0.
//
// At 30 degrees the row runs (0.5, 0.8660), toward the front (0.8660, -0.5), from (99.2679,
// 101.2679). Row 0 sample 2 at (100.2679, 103) takes 0.2679 of the peak, 2.41, at (50, 15); row 0
// sample 3 at (100.7679, 103.8660) takes 0.7679 x 0.1340 = 0.103, 0.93, at (70, 18); row 1 samples
// 2 and 3 take 0.433 and 0.232 (3.90 and 2.09) at (49, 21) and (71, 25). The top is row 0's.
struct TurnedPeakCase {
    const char* name;
    double heading;
    int x, y;  // client pixel of the peak's top
};

class TurnedPeak : public SmallTurnedView, public ::testing::WithParamInterface<TurnedPeakCase> {};

TEST_P(TurnedPeak, StandsWhereTheTurnedRowsPutIt) {
    const TurnedPeakCase& c = GetParam();
    for (int row = 95; row < 110; ++row)
        for (int column = 95; column < 110; ++column)
            PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                         row == 101 && column == 103 ? 9 : 0);
    Look(state, c.heading);
    Draw3DView(dc, state);
    EXPECT_EQ(client.Pixel(c.x, c.y), colors::Black) << "the peak's top";
    EXPECT_NE(client.Pixel(c.x, c.y - 1), colors::Black) << "nothing of it higher";
    EXPECT_NE(client.Pixel(c.x - 1, c.y - 1), colors::Black);
    EXPECT_NE(client.Pixel(c.x + 1, c.y - 1), colors::Black);
    // Nothing anywhere above the top: every other point stands lower.
    for (int y = 126; y < c.y; ++y)
        for (int x = 92; x < 170; ++x)
            ASSERT_NE(client.Pixel(x, y), colors::Black) << "(" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Headings, TurnedPeak,
                         ::testing::Values(TurnedPeakCase{"At30", 30, 131, 140},
                                           TurnedPeakCase{"At45", 45, 131, 138}),
                         [](const auto& param) { return std::string(param.param.name); });

// A city on flat ground at 48.31 N 123.28 W, grid position (101.4, 103.2). At 45 degrees that is
// 2.4243 steps across and 0.7272 deep from the back row's start (99.1716, 102); the label's
// trapezoid puts base line trunc(0.7272 / 4 x 39.6 + 19.8) = 26 and, at depth t = 0.155 there
// (row from x 8 to 91), x = trunc(2.4243 / 4 x 83 + 8) = 58: client (139, 151). At 30 degrees,
// 2.7393 across and 0.8804 deep from (99.2679, 101.2679): base line 28, row from 7 to 92,
// x = trunc(2.7393 / 4 x 85 + 7) = 65: client (146, 153).
struct TurnedCityCase {
    const char* name;
    double heading;
    int x, y;  // client pixel of the disc's centre
};

class TurnedCity : public SmallTurnedView, public ::testing::WithParamInterface<TurnedCityCase> {
protected:
    // The client drawn with one city at that place, and without it.
    void DrawWithCity(int latitude, int longitude, gdi::Bitmap& plain) {
        for (int row = 90; row < 115; ++row)
            for (int column = 90; column < 115; ++column)
                PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), 0);
        state.ShowCities = 0;
        Draw3DView(dc, state);
        plain = client;
        CityRecord& entry = CityTable[0];
        std::snprintf(entry.name, sizeof entry.name, "%s", "Camp, WA");
        entry.latitude = static_cast<std::int16_t>(latitude);
        entry.longitude = static_cast<std::int16_t>(longitude);
        cityCount = 1;
        state.ShowCities = 1;
        Draw3DView(dc, state);
    }
};

TEST_P(TurnedCity, StandsOnItsPlace) {
    const TurnedCityCase& c = GetParam();
    Look(state, c.heading);
    gdi::Bitmap plain;
    DrawWithCity(4831, 12328, plain);
    // The disc: the changed pixels left of the name, which begins 8 pixels right of the centre.
    EXPECT_EQ(ChangedBounds(client, plain, c.x - 8, c.y - 8, c.x + 5, c.y + 9),
              Rect16(c.x - 3, c.y - 3, c.x + 3, c.y + 3));
}

INSTANTIATE_TEST_SUITE_P(Headings, TurnedCity,
                         ::testing::Values(TurnedCityCase{"At30", 30, 146, 153},
                                           TurnedCityCase{"At45", 45, 139, 151}),
                         [](const auto& param) { return std::string(param.param.name); });

// Near the focus area's north-east corner, 48.33 N 123.27 W at (100.2, 103.8), lies 2.55 cells
// behind the middle at 45 degrees, past the turned square's half side of 2: no terrain to stand
// on there.
TEST_F(TurnedCity, OffTheTurnedSquareGetsNoLabel) {
    Look(state, 45);
    gdi::Bitmap plain;
    DrawWithCity(4833, 12327, plain);
    EXPECT_TRUE(client == plain);
    // Looking north the same place is inside the focus area, and labelled.
    Look(state, 0);
    DrawWithCity(4833, 12327, plain);
    EXPECT_FALSE(client == plain);
}

// ---------------------------------------------------------------------------------------------
// A path draped on the turned view stands where the city labels do: on flat ground a path from
// the city's place above runs from the disc's centre; and a path along the back row of the single
// peak passes over the peak's top.

struct TurnedDrapeCase {
    const char* name;
    double heading;
    int cityX, cityY;  // the city's disc centre, as above
    int vertexY;       // the path's top vertex in columns 130 and 131, worked out below
};

class TurnedDrape : public SmallTurnedView, public ::testing::WithParamInterface<TurnedDrapeCase> {
protected:
    void Ground(std::int16_t peakHundreds) {
        for (int row = 90; row < 115; ++row)
            for (int column = 90; column < 115; ++column)
                PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                             row == 101 && column == 103 ? peakHundreds : std::int16_t{0});
    }
    // The path through grid positions (row, column), draped alone on a white client at the
    // vertical scale the view drawn first used.
    void DrapeThrough(std::initializer_list<perspective::GridPoint> points) {
        const SheetPlacement sheet{50, 125};
        ShownPath path;
        for (const auto& p : points)
            path.vertices.push_back(
                {{sheet.LatitudeOf(p.row), sheet.LongitudeWestOf(p.column)}, std::nullopt});
        path.profile = ProfileAlong(path.vertices, ProgramGroundSurface(), sheet);
        Look(state, GetParam().heading);
        const float verticalScale = Draw3DView(dc, state);
        OpenClient(200, 200);
        DrapePathOn3DView(dc, state, path, verticalScale);
    }
};

TEST_P(TurnedDrape, StartsOnTheCitysDisc) {
    const TurnedDrapeCase& c = GetParam();
    Ground(0);
    DrapeThrough({{101.4, 103.2}, {101.4, 103.6}});
    EXPECT_EQ(client.Pixel(c.cityX, c.cityY), PathCoreColor);
    EXPECT_EQ(client.Pixel(c.cityX - 1, c.cityY), PathEdgeColor) << "the line begins there";
}

// The path runs along the back row, 0.02 of a step in front of it, from 0.1 to 3.9 steps across,
// its middle vertex at 2 steps: the top sample's place. At 45 degrees that vertex is (100.6,
// 103.4): 0.6 x 0.6 of the peak, 3.24 hundred feet; the labels' trapezoid puts base line
// trunc(0.02 / 4 x 39.6 + 19.8) = 19, where the row runs from trunc(10 x 1.02) = 10 to
// trunc(100 x 0.898) = 89: x = trunc(2 / 4 x 79 + 10) = 49, y = trunc(19 - 3.24 x 2.045) = 12,
// client (130, 137), a pixel over the top (131, 138), which the line's edge covers. At 30
// degrees the vertex (100.2852, 102.99) is 0.2852 x 0.99 of the peak, 2.541 hundred feet: client
// (130, 138), two pixels over the top (131, 140), its edge one. East of the vertex each line goes
// on level for a pixel. The path stands a little over the drawn ground: the labels' base lines
// lie 0.2 of a pixel above the view's rows, and the view joins its samples straight, below the
// ground between them.
TEST_P(TurnedDrape, PassesOverThePeaksTop) {
    const TurnedDrapeCase& c = GetParam();
    Ground(9);
    const double degrees = c.heading * 3.14159265358979323846 / 180.0;
    const double sine = std::sin(degrees), cosine = std::cos(degrees);
    // The back row's start and the steps along it and toward the front, as the walk tests above.
    const perspective::GridPoint back{102 - 2 * sine - 2 * cosine, 102 - 2 * cosine + 2 * sine};
    const auto at = [&](double across, double deep) {
        return perspective::GridPoint{back.row + across * sine + deep * cosine,
                                      back.column + across * cosine - deep * sine};
    };
    DrapeThrough({at(0.1, 0.02), at(2, 0.02), at(3.9, 0.02)});
    EXPECT_EQ(client.Pixel(130, c.vertexY), PathCoreColor) << "the top vertex";
    EXPECT_EQ(client.Pixel(131, c.vertexY), PathCoreColor);
    EXPECT_EQ(client.Pixel(131, c.vertexY + 1), PathEdgeColor);
    EXPECT_NE(client.Pixel(131, c.vertexY + 2), PathEdgeColor) << "the edge ends there";
}

INSTANTIATE_TEST_SUITE_P(Headings, TurnedDrape,
                         ::testing::Values(TurnedDrapeCase{"At30", 30, 146, 153, 138},
                                           TurnedDrapeCase{"At45", 45, 139, 151, 137}),
                         [](const auto& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// On the bundled sheet, colours on, in the main view's panel (496 x 249): how far the picture
// moves for a turn.

class TurnedBundledView : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        LoadBundledSheet(45, 125);  // Mount Shasta's sheet; the focus on the mountain
        state.FocusRow = 215;       // 41.41 N 122.19 W
        state.FocusColumn = 169;
        UpdateFocusArea(state);
        state.ShowColors = 1;
        state.AutoScale = 0;
        state.Exaggeration = 6;
        state.Drifting = 1;
    }

    gdi::Bitmap Looking(double degrees) {
        OpenClient(587, 374);
        Look(state, degrees);
        Draw3DView(dc, state);
        return client;
    }

    // The share of the panel's pixels of `a` whose colour `b` has nowhere within `reach`
    // pixels (a square around the same place).
    static double Moved(const gdi::Bitmap& a, const gdi::Bitmap& b, int reach) {
        int moved = 0;
        int all = 0;
        for (int y = 126; y < 373; ++y)
            for (int x = 92; x < 586; ++x, ++all) {
                bool found = false;
                for (int dy = -reach; dy <= reach && !found; ++dy)
                    for (int dx = -reach; dx <= reach && !found; ++dx) {
                        const int bx = std::clamp(x + dx, 92, 585);
                        const int by = std::clamp(y + dy, 126, 372);
                        found = b.Pixel(bx, by) == a.Pixel(x, y);
                    }
                moved += !found;
            }
        return static_cast<double>(moved) / static_cast<double>(all);
    }
};

// Pictures are compared by how much of one finds no pixel of its colour within 2 pixels in the
// other, so that lines a pixel or two apart count as the same.
TEST_F(TurnedBundledView, ChangesLittleForADegreeAndMuchForAQuarterTurn) {
    const gdi::Bitmap at44 = Looking(44);
    const gdi::Bitmap at45 = Looking(45);
    const gdi::Bitmap at46 = Looking(46);
    const gdi::Bitmap at90 = Looking(90);
    const double small1 = Moved(at44, at45, 2);
    const double small2 = Moved(at45, at46, 2);
    const double quarter = Moved(at45, at90, 2);
    // A turn of one degree moves ground d miles from the middle by d x 0.0175 miles. The panel
    // shows the 100-mile focus area on a surface of 620 pixels, about 6 pixels a mile at the
    // front and fewer behind, so ground within some 20 miles of the middle moves at most 2
    // pixels: only the outer ground and the mesh lines redrawn over new points may change, a few
    // hundredths of the panel (measured: 0.037 and 0.028). A quarter turn shows another side of
    // the ground, where only wide areas of one colour still match: about as much as between the
    // quarter views north and east (measured: 0.30, and 0.32 from north to east).
    EXPECT_LT(small1, 0.08) << small1;
    EXPECT_LT(small2, 0.08) << small2;
    EXPECT_GT(quarter, 0.2) << quarter;
    EXPECT_GT(quarter, 4 * std::max(small1, small2));
}

// ---------------------------------------------------------------------------------------------
// A heading on a quarter direction, however it was reached (a whole turn more or less, steps of
// 15 degrees, a tenth of a turn at a time), draws that direction's picture pixel for pixel.

struct QuarterHeadingCase {
    const char* name;
    double degrees;
    ViewDirection look;
};

class QuarterHeading : public RenderTest,
                       public ::testing::WithParamInterface<std::tuple<QuarterHeadingCase, bool>> {
protected:
    gdi::Bitmap Drawn(ViewDirection look, double turn) {
        OpenClient(587, 374);
        state.LookDirection = look;
        state.LookTurn = turn;
        Draw3DView(dc, state);
        return client;
    }
};

TEST_P(QuarterHeading, DrawsThatDirectionsPicture) {
    const auto& [c, colors] = GetParam();
    LoadBundledSheet(45, 125);
    state.ShowColors = colors ? 1 : 0;
    state.ShowCities = 1;
    const ViewHeading heading = HeadingOf(c.degrees);
    EXPECT_EQ(heading.quarter, c.look);
    EXPECT_EQ(heading.turn, 0.0);
    const gdi::Bitmap turned = Drawn(heading.quarter, heading.turn);
    EXPECT_TRUE(turned == Drawn(c.look, 0.0));
    // And the ramp of the small fixture grids, east edge high, reads the same.
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                         static_cast<std::int16_t>(std::max(0, column - 236) / 4));
    EXPECT_TRUE(Drawn(heading.quarter, heading.turn) == Drawn(c.look, 0.0));
}

double FifteenDegreeSteps(int steps) {
    double degrees = 0.0;
    for (int i = 0; i < steps; ++i)
        degrees += 15.0;
    return degrees;
}

INSTANTIATE_TEST_SUITE_P(
    Headings, QuarterHeading,
    ::testing::Combine(
        ::testing::Values(QuarterHeadingCase{"Zero", 0.0, ViewDirection::North},
                          QuarterHeadingCase{"WholeTurn", 360.0, ViewDirection::North},
                          QuarterHeadingCase{"SixSteps", FifteenDegreeSteps(6),
                                             ViewDirection::East},
                          QuarterHeadingCase{"FiveTenths", 5 * 360.0 / 10, ViewDirection::South},
                          QuarterHeadingCase{"LessAQuarter", -90.0, ViewDirection::West},
                          QuarterHeadingCase{"TwoTurnsMore", 990.0, ViewDirection::West}),
        ::testing::Bool()),
    [](const auto& param) {
        return std::string(std::get<0>(param.param).name) +
               (std::get<1>(param.param) ? "ColorsOn" : "ColorsOff");
    });

// ---------------------------------------------------------------------------------------------
// A turned view on a large surface, drawn in bands by one thread or two, has the pixels of
// drawing it at once.

class TurnedBands : public BandedRenderTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TurnedBands, GiveThePixelsOfDrawingAtOnce) {
    LoadBundledSheet(50, 125);
    LayOutMainView(state, 91 + 1000, 125 + 450);
    UpdateFocusArea(state);
    Look(state, 45);
    state.ShowColors = GetParam() ? 1 : 0;
    const gdi::Bitmap atOnce = Drawn(gdi::BandedDrawing{std::numeric_limits<std::size_t>::max()});
    for (const int threads : {1, 2}) {
        const std::size_t drawnBefore = gdi::DeferredCallsDrawn();
        const gdi::Bitmap banded = Drawn(gdi::BandedDrawing{0, 3, threads});
        EXPECT_GT(gdi::DeferredCallsDrawn(), drawnBefore + 50) << "the bands drew the view";
        EXPECT_TRUE(banded == atOnce) << threads << " threads";
    }
}

INSTANTIATE_TEST_SUITE_P(Colors, TurnedBands, ::testing::Bool(),
                         [](const auto& param) { return param.param ? "On" : "Off"; });

}  // namespace
}  // namespace render::testing
