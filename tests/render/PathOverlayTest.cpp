// The path over the map and the 3D view, and the profile window's chart: where they put distances,
// heights and points, worked out by hand from the panels' measures.

#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "render/PathOverlay.h"
#include "render/ProfileChart.h"

namespace render::testing {
namespace {

// A point of the default sheet 50 N 125 W at a row and column.
PathPoint OnSheet(double row, double column) {
    const SheetPlacement sheet{50, 125};
    return {{sheet.LatitudeOf(row), sheet.LongitudeWestOf(column)}, std::nullopt};
}

class PathOverlayTest : public RenderTest {
protected:
    ShownPath Across(double row, double fromColumn, double toColumn) const {
        ShownPath path;
        path.vertices = {OnSheet(row, fromColumn), OnSheet(row, toColumn)};
        path.profile = ProfileAlong(path.vertices, GroundSurface(), SheetPlacement{50, 125});
        return path;
    }
    std::vector<COLORREF> Pixels(const Rect16& r) const {
        std::vector<COLORREF> pixels;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                pixels.push_back(client.Pixel(x, y));
        return pixels;
    }
};

TEST_F(PathOverlayTest, OnTheMapAColumnIsAt275Over600PixelsARowAt125Over300) {
    // Row 150 is y = 150 x 125 / 300 = 62.5, row 62; column 300 is x = 91 + 300 x 275 / 600 =
    // 228.5, column 228. The line runs from column 240 (x 201) to 360 (x 256).
    DrawPathOnMap(dc, state, Across(150, 240, 360));
    EXPECT_EQ(client.Pixel(228, 62), PathCoreColor);
    EXPECT_EQ(client.Pixel(228, 61), PathEdgeColor);
    EXPECT_EQ(client.Pixel(228, 63), PathEdgeColor);
    EXPECT_EQ(client.Pixel(190, 62), colors::White) << "west of the path's start";
    EXPECT_EQ(client.Pixel(270, 62), colors::White) << "east of its end";
}

TEST_F(PathOverlayTest, WhileDrawnTheClickedPointsAreJoined) {
    ShownPath path;
    path.drawing = true;
    path.vertices = {OnSheet(150, 240), OnSheet(150, 360)};
    DrawPathOnMap(dc, state, path);
    EXPECT_EQ(client.Pixel(228, 62), PathCoreColor);
}

TEST_F(PathOverlayTest, OnThe3DViewOnlyThePartInTheFocusAreaIsDraped) {
    const Rect16 panel = state.View3DRect;
    // The default focus area: columns 236 to 364, rows 107 to 193. A short path on row 150 (its
    // geodesic strays north by 0.03 of a row), about column 300, at a vertical scale of 0: the
    // ground flat on its base lines.
    DrapePathOn3DView(dc, state, Across(150, 280, 320), 0.0f);
    // Looking north, row 150 lies (150 - 107) / 86 of the way to the front: its base line at
    // 249 x 0.33 + 43/86 x 0.66 x 249 = 164.3, so y = 125 + 164 = 289. Column 300 is half way
    // across: at depth t = 0.495 the row runs from 62 x (1 - t) = 31.3 to 620 x (1 - 0.1 x
    // (1 - t)) = 588.7 on the surface, whose column 62 is the panel's 91: x = 31.3 + 278.7 - 62 +
    // 91 = 339.0.
    EXPECT_EQ(client.Pixel(338, 289), PathCoreColor);
    EXPECT_EQ(client.Pixel(339, 289), PathCoreColor);
    const std::vector<COLORREF> drawn = Pixels(panel);
    OpenClient(587, 374);
    DrapePathOn3DView(dc, state, Across(20, 200, 400), 0.0f);  // north of the focus area
    EXPECT_EQ(Pixels(panel), std::vector<COLORREF>(drawn.size(), colors::White));
}

TEST(ProfileChartScaleTest, GridStepsAndPlacesWorkedByHand) {
    Profile profile;
    ProfilePoint a, b, c;
    a.groundFeet = 1234;
    b.distanceMetres = 6000;
    b.groundFeet = 5678;
    c.distanceMetres = 10000;
    c.groundFeet = 3000;
    profile.points = {a, b, c};
    profile.totals = {10000, 4444, 2678, 1, 0};
    const ProfileChartScale s = ScaleOf(profile, 640, 360);
    // 4,444 feet in at most six intervals: a 1,000-foot step, from 1,000 to 6,000 feet.
    EXPECT_EQ(s.feetStep, 1000);
    EXPECT_EQ(s.lowFeet, 1000);
    EXPECT_EQ(s.highFeet, 6000);
    // 6.2 miles in at most eight: a mile.
    EXPECT_EQ(s.mileStep, 1);
    // The plot is 64..576 across and 58..324 down.
    EXPECT_EQ(s.XOf(0), 64);
    EXPECT_EQ(s.XOf(10000), 576);
    EXPECT_EQ(s.XOf(5000), 320);
    EXPECT_EQ(s.YOf(1000), 324);
    EXPECT_EQ(s.YOf(6000), 58);
    EXPECT_EQ(s.YOf(3500), 191);
    // x 320 is 5,000 m: nearer the second point (6,000) than the first (0).
    EXPECT_EQ(s.PointAt(profile, 320), 1u);
    EXPECT_EQ(s.PointAt(profile, 100), 0u);
    EXPECT_EQ(s.PointAt(profile, 576), 2u);
    EXPECT_FALSE(s.PointAt(profile, 63));
    EXPECT_FALSE(s.PointAt(profile, 577));
}

TEST(ProfileChartTextTest, DistancesAndHeightsInBothUnits) {
    ProfilePoint p;
    p.distanceMetres = 20744.528;  // 12.8899 miles
    p.groundFeet = 14494;          // 4,417.8 m
    EXPECT_EQ(PointText(p), "12.89 mi (20.74 km), 14,494 ft (4,418 m)");
}

}  // namespace
}  // namespace render::testing
