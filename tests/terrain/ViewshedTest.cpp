// What can be seen from a point, on small scenes drawn into a flat sheet at 1,000 feet (304.8 m)
// whose north-west corner is 40 N 125 W, the observer at row 150 (37.5 N), column 300.
// Expectations are worked out by hand from the scene's heights:
// - one row is 1,849.8 m and one column 1,473.8 m at 37.5 N (the WGS84 meridian and parallel
//   arc-minutes there: M = a(1-e^2)/w^1.5 and N cos(lat) with w = 1 - e^2 sin^2(lat));
// - the curve lowers a sample d metres away by 0.85714 d^2 / 12,756,274 m.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CaseName.h"
#include "terrain/Viewshed.h"

namespace {

constexpr SheetPlacement Sheet{40, 125};
constexpr int ObserverRow = 150;
constexpr int ObserverColumn = 300;

class ViewshedScene : public ::testing::Test {
protected:
    ViewshedScene() {
        for (int row = 0; row < GridRows; ++row)
            grid.PutRun(0, row, 10, GridColumns);  // 1,000 feet
    }

    void Raise(int rowFrom, int rowTo, int columnFrom, int columnTo, int hundredsOfFeet) {
        for (int row = rowFrom; row <= rowTo; ++row)
            grid.PutRun(columnFrom, row, static_cast<std::int16_t>(hundredsOfFeet),
                        columnTo - columnFrom + 1);
    }

    const Viewshed& From(ViewshedRequest request) {
        surface = GroundSurface(grid);
        viewshed.Compute(surface, Sheet, request);
        return viewshed;
    }

    static ViewshedRequest Observer(double row = ObserverRow, double column = ObserverColumn) {
        ViewshedRequest request;
        request.row = row;
        request.column = column;
        return request;
    }

    ElevationGrid grid;
    GroundSurface surface;
    Viewshed viewshed;
};

// A wall 2,000 feet high along column 305, rows 140 to 160, on a flat earth: the eye 2 m above
// the ground is far below its top, so its shadow runs on to the sheet's edge, and lines that
// pass beyond its ends see the ground again.
TEST_F(ViewshedScene, AWallHidesWhatIsBehindIt) {
    Raise(140, 160, 305, 305, 30);
    for (const ViewshedRequest& at : {Observer(), Observer(150.4, 300.6)}) {
        ViewshedRequest request = at;
        request.curvature = 0;
        const Viewshed& seen = From(request);
        SCOPED_TRACE("observer at row " + std::to_string(at.row));
        EXPECT_EQ(seen.At(150, 300), Sight::Seen) << "the observer's own ground";
        EXPECT_EQ(seen.At(150, 303), Sight::Seen) << "before the wall";
        EXPECT_EQ(seen.At(150, 305), Sight::Seen) << "the wall's top";
        EXPECT_EQ(seen.At(150, 306), Sight::Hidden) << "just behind it";
        EXPECT_EQ(seen.At(150, 599), Sight::Hidden) << "at the sheet's edge";
        EXPECT_EQ(seen.At(145, 310), Sight::Hidden) << "crosses the wall at row 147.5";
        EXPECT_EQ(seen.At(165, 310), Sight::Hidden) << "crosses the wall at row 157.5";
        EXPECT_EQ(seen.At(100, 310), Sight::Seen) << "passes north of the wall, at row 125";
        EXPECT_EQ(seen.At(190, 310), Sight::Seen) << "passes south of the wall, at row 170";
        EXPECT_EQ(seen.At(150, 295), Sight::Seen) << "west, away from the wall";
    }
}

// The observer on a 5,000-foot hill (rows 150-155, columns 295-305) looks north over the valley
// floor at 1,000 feet to a 6,000-foot ridge along row 130. Eye 1,526.0 m; the ridge is 37.0 km
// away and lowered 92 m, still 1,737 m; the ground just behind it lies far below the line over
// its top: towards row 128 that line passes row 130 at 1,526 - (1,526 - 281.8) x 20/22 = 395 m.
TEST_F(ViewshedScene, APeakIsSeenAcrossAValley) {
    Raise(150, 155, 295, 305, 50);
    Raise(130, 130, 280, 320, 60);
    const Viewshed& seen = From(Observer());
    EXPECT_EQ(seen.At(145, 300), Sight::Seen) << "the valley's near floor";
    EXPECT_EQ(seen.At(140, 300), Sight::Seen) << "the valley's floor";
    EXPECT_EQ(seen.At(131, 300), Sight::Seen) << "the foot of the ridge";
    EXPECT_EQ(seen.At(130, 300), Sight::Seen) << "the ridge";
    EXPECT_EQ(seen.At(130, 320), Sight::Seen) << "the ridge's east end";
    EXPECT_EQ(seen.At(128, 300), Sight::Hidden) << "behind the ridge";
    EXPECT_EQ(seen.At(100, 310), Sight::Hidden) << "far behind the ridge";
}

// Over flat ground the eye 100 m up sees the ground to the tangent of the curve, 38.6 km away
// (d^2 = 2 x 6,378,137 x 100 / 0.85714). Row 110 lies 74 km north: hidden on the curved earth,
// seen on a flat one; a target on it shows above the horizon once it stands higher than
// ((74,000 - 38,577) / 3,857.7)^2 = 84 m.
struct CurveCase {
    const char* name;
    double curvature;
    double targetMetres;
    int row;
    Sight expected;
};

class CurveHidesFarGround : public ViewshedScene,
                            public ::testing::WithParamInterface<CurveCase> {};

TEST_P(CurveHidesFarGround, ByTheTangentFromTheEye) {
    const CurveCase& c = GetParam();
    ViewshedRequest request = Observer();
    request.observerMetres = 100;
    request.curvature = c.curvature;
    request.targetMetres = c.targetMetres;
    EXPECT_EQ(From(request).At(c.row, ObserverColumn), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Viewshed, CurveHidesFarGround,
    ::testing::Values(CurveCase{"NearGroundSeen", 0.85714, 0, 140, Sight::Seen},
                      CurveCase{"FarGroundHidden", 0.85714, 0, 110, Sight::Hidden},
                      CurveCase{"FarGroundSeenOnAFlatEarth", 0, 0, 110, Sight::Seen},
                      CurveCase{"FiftyMetreTargetHidden", 0.85714, 50, 110, Sight::Hidden},
                      CurveCase{"HundredAndTwentyMetreTargetSeen", 0.85714, 120, 110, Sight::Seen}),
    [](const auto& row) { return CaseName(row.param.name); });

// A 100-foot bank along row 146 between the observer and a 1,200-foot knoll at row 140, 18.5 km
// north (lowered 23.0 m to 342.8 m; the bank 7.4 km away lowered 3.7 m to 331.6 m). The line
// from an eye h metres up passes the bank at 320.0 + 0.6 h m: below it for 2 m, above for 40 m.
TEST_F(ViewshedScene, ObserverHeightMakesTheDifference) {
    Raise(146, 146, 290, 310, 11);
    Raise(140, 140, 300, 300, 12);
    ViewshedRequest request = Observer();
    EXPECT_EQ(From(request).At(140, 300), Sight::Hidden) << "eye 2 m up";
    request.observerMetres = 40;
    EXPECT_EQ(From(request).At(140, 300), Sight::Seen) << "eye 40 m up";
}

// With a 20 km limit on a flat earth: 13 columns east are 19.2 km, 14 are 20.6 km; 10 rows north
// are 18.5 km, 11 are 20.3 km. Columns are shorter than rows, so the limit reaches farther along
// a row.
TEST_F(ViewshedScene, TheGreatestDistanceLeavesFartherSamplesOutOfRange) {
    ViewshedRequest request = Observer();
    request.curvature = 0;
    request.maxMetres = 20000;
    const Viewshed& seen = From(request);
    EXPECT_EQ(seen.At(150, 313), Sight::Seen);
    EXPECT_EQ(seen.At(150, 314), Sight::OutOfRange);
    EXPECT_EQ(seen.At(150, 287), Sight::Seen);
    EXPECT_EQ(seen.At(150, 286), Sight::OutOfRange);
    EXPECT_EQ(seen.At(140, 300), Sight::Seen);
    EXPECT_EQ(seen.At(139, 300), Sight::OutOfRange);
    EXPECT_EQ(seen.At(161, 300), Sight::OutOfRange);
    EXPECT_EQ(seen.At(0, 0), Sight::OutOfRange);
}

// Flat ground on a flat earth is seen to the sheet's edges in every direction, from anywhere: no
// sample is left undecided between the lines of sight.
TEST_F(ViewshedScene, FlatGroundOnAFlatEarthIsSeenEverywhere) {
    for (const ViewshedRequest& at : {Observer(), Observer(0.5, 599), Observer(37.3, 12.8)}) {
        ViewshedRequest request = at;
        request.curvature = 0;
        const Viewshed& seen = From(request);
        EXPECT_EQ(std::count(seen.Samples().begin(), seen.Samples().end(),
                             static_cast<std::uint8_t>(Sight::Seen)),
                  GridSamples)
            << "observer at row " << at.row << ", column " << at.column;
    }
}

// An observer at a corner or placed off the sheet stands on its nearest edge sample.
TEST_F(ViewshedScene, AnObserverAtOrBeyondTheEdgeStandsOnIt) {
    Raise(0, 299, 5, 5, 30);
    for (const ViewshedRequest& at : {Observer(0, 0), Observer(-40, -7.5), Observer(299, 599)}) {
        ViewshedRequest request = at;
        request.curvature = 0;
        const Viewshed& seen = From(request);
        SCOPED_TRACE("observer at row " + std::to_string(at.row));
        const bool west = at.column < 300;
        EXPECT_EQ(seen.At(west ? 0 : 299, west ? 0 : 599), Sight::Seen);
        EXPECT_EQ(seen.At(150, 3), west ? Sight::Seen : Sight::Hidden);
        EXPECT_EQ(seen.At(150, 200), west ? Sight::Hidden : Sight::Seen);
    }
}

// Beside a slow reference that follows its own line to every sample, testing it against the
// bilinear surface at every row and every column it crosses: on rolling hills the lines to the
// sheet's edges decide nearly every sample alike.
class ViewshedReference : public ViewshedScene {
protected:
    // Ridges and valleys between 1,000 and 9,000 feet.
    void RollingHills() {
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                grid.Put(column, row,
                         static_cast<std::int16_t>(50 + 25 * std::sin(row / 9.0 + column / 23.0) +
                                                   15 * std::cos(column / 7.0 - row / 31.0)));
    }

    // Metres of ground at a fractional position, curved away from the observer at (orow, oc):
    // rows 1,849.8 m and columns 1,473.8 m apart as at 37.5 N, the curve 0.85714 d^2 / 2a.
    double Curved(double row, double column, double orow, double oc) const {
        const double dy = (row - orow) * 1849.8, dx = (column - oc) * 1473.8;
        return surface.FeetAt(row, column) * 0.3048 - 0.85714 * (dx * dx + dy * dy) / 12756274.0;
    }

    bool Seen(int row, int column, double orow, double oc, double eye) const {
        const double dr = row - orow, dc = column - oc;
        const double target = Curved(row, column, orow, oc) - eye;
        std::vector<double> crossings;
        for (int k = 1; k < std::abs(dr); ++k)
            crossings.push_back(k / std::abs(dr));
        for (int k = 1; k < std::abs(dc); ++k)
            crossings.push_back(k / std::abs(dc));
        for (double t : crossings)
            if (Curved(orow + dr * t, oc + dc * t, orow, oc) - eye > target * t) return false;
        return true;
    }
};

TEST_F(ViewshedReference, AgreesWithALineToEverySample) {
    RollingHills();
    for (ViewshedRequest at : {Observer(), Observer(40.3, 520.7)}) {
        at.observerMetres = 1500;  // high above the hills, to see far across them
        const Viewshed& seen = From(at);
        const double eye = surface.FeetAt(at.row, at.column) * 0.3048 + at.observerMetres;
        int agree = 0, seenByReference = 0;
        for (int row = 0; row < GridRows; row += 3) {
            for (int column = 0; column < GridColumns; column += 3) {
                const bool reference = Seen(row, column, at.row, at.column, eye);
                seenByReference += reference;
                agree += reference == (seen.At(row, column) == Sight::Seen);
            }
        }
        const int samples = 100 * 200;
        EXPECT_GT(seenByReference, samples / 50) << "the hills leave something to see";
        EXPECT_LT(seenByReference, samples / 2) << "and something hidden";
        EXPECT_GT(agree, samples * 0.995) << "observer at row " << at.row;
    }
}

TEST(ViewshedFrom, PlacesALatitudeAndLongitudeOnTheSheet) {
    // Mount Whitney on the sheet of 40 N 125 W: (40 - 36.5785) x 60 and (125 - 118.2923) x 60.
    const ViewshedRequest request = ViewshedFrom(Sheet, 36.5785, 118.2923);
    EXPECT_NEAR(request.row, 205.29, 1e-9);
    EXPECT_NEAR(request.column, 402.462, 1e-9);
    EXPECT_EQ(request.observerMetres, 2);
    EXPECT_EQ(request.targetMetres, 0);
    EXPECT_EQ(request.curvature, 0.85714);
}

}  // namespace
