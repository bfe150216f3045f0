// City and label overlays: where an entry lands on the expanded map and on the 3D view's terrain,
// which entries are left out, and what a city and a label look like.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "TestColors.h"
#include "render/CityLabels.h"

namespace render::testing {
namespace {

// What the area from 4 left and 4 above an entry's point to 7 right and 3 below looks like:
// '#' black, '.' white, 'g' grey, 'x' outside the client. The name starts 8 to the right.
std::vector<std::string> AroundPoint(const gdi::Bitmap& bitmap, int x, int y) {
    std::vector<std::string> rows;
    for (int row = y - 4; row <= y + 3; ++row) {
        std::string text;
        for (int column = x - 4; column <= x + 7; ++column) {
            const COLORREF pixel = bitmap.Pixel(column, row);
            text += !bitmap.Contains(column, row) ? 'x'
                    : pixel == colors::Black      ? '#'
                    : pixel == colors::White      ? '.'
                    : pixel == colors::MidGrey    ? 'g'
                                                  : '?';
        }
        rows.push_back(text);
    }
    return rows;
}

// A city's disc: the circle in the 6 x 6 square from 3 left of and 3 above the point.
const std::vector<std::string> Disc{
    "gggggggggggg", "gg####gggggg", "g#....#ggggg", "g#....#ggggg",
    "g#....#ggggg", "g#....#ggggg", "gg####gggggg", "gggggggggggg",
};
const std::vector<std::string> NoDisc(8, "gggggggggggg");

class CityLabelsTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x)
                client.SetPixel(x, y, colors::MidGrey);
    }

    // Appends a used entry to the table.
    static void AddPlace(const char* name, int latitude, int longitude) {
        CityRecord& entry = CityTable[static_cast<std::size_t>(cityCount)];
        std::snprintf(entry.name, sizeof entry.name, "%s", name);
        entry.latitude = static_cast<std::int16_t>(latitude);
        entry.longitude = static_cast<std::int16_t>(longitude);
        ++cityCount;
    }

    void Expand() {
        state.ExpandedTopo = 1;
        state.TopoRect = Rect16(91, 0, 587, 374);
    }

    // The name's white box has its top-left corner at (x, y): the box begins there and not a
    // pixel before, and holds black text. Nothing to see of a name right of the client area.
    void ExpectNameAt(int x, int y) const {
        if (x >= client.Width()) return;
        const int top = y < 0 ? 0 : y;
        EXPECT_NE(client.Pixel(x, top), colors::MidGrey)
            << "the name's box at " << x << ", " << top;
        EXPECT_EQ(client.Pixel(x - 1, top), colors::MidGrey) << "left of the name";
        if (y > 0) {
            EXPECT_EQ(client.Pixel(x, y - 1), colors::MidGrey) << "above the name";
        }
        int ink = 0;
        for (int row = top; row < y + 12; ++row)
            for (int column = x; column < x + 30; ++column)
                ink += client.Pixel(column, row) == colors::Black;
        EXPECT_GT(ink, 0) << "no text in the name's box";
    }
};

// --- The expanded topographic view, sheet 50 N 125 W on the panel (91, 0, 587, 374).

struct MapCase {
    const char* name;
    const char* place;
    int latitude;  // hundredths of a degree
    int longitude;
    bool drawn;
    POINT point;  // where the entry stands, when drawn
    bool disc;    // a city's disc there as well as the name
};

void PrintTo(const MapCase& c, std::ostream* out) {
    *out << c.name;
}

class CityLabelsOnMap : public CityLabelsTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(CityLabelsOnMap, StandsWhereItsPositionFallsOrNowhere) {
    const MapCase& c = GetParam();
    Expand();
    AddPlace(c.place, c.latitude, c.longitude);
    const gdi::Bitmap before = client;
    DrawCityLabelsOnMap(dc, state);
    if (!c.drawn) {
        EXPECT_EQ(client, before);
        return;
    }
    std::vector<std::string> expected = AroundPoint(client, c.point.x, c.point.y);
    for (std::size_t row = 0; row < expected.size(); ++row) {
        for (std::size_t column = 0; column < expected[row].size(); ++column) {
            if (expected[row][column] != 'x')
                expected[row][column] = (c.disc ? Disc : NoDisc)[row][column];
        }
    }
    EXPECT_EQ(AroundPoint(client, c.point.x, c.point.y), expected);
    ExpectNameAt(c.point.x + 8, c.point.y - 8);
}

INSTANTIATE_TEST_SUITE_P(
    Sheet, CityLabelsOnMap,
    ::testing::Values(
        // Grid row 300, column 300: half way across and on the panel's bottom edge.
        MapCase{"SouthEdgeHalfWay", "Middle, S", 4500, 12000, true, {339, 374}, true},
        MapCase{"Inside", "Centre, WA", 4750, 12000, true, {339, 187}, true},
        // Column 93 and row 100, truncated on the way to pixels.
        MapCase{"UnevenPosition", "Here, XY", 4833, 12344, true, {167, 124}, true},
        MapCase{"LabelWithoutComma", "Mount Centre", 4750, 12000, true, {339, 187}, false},
        MapCase{"NorthEdgeIncluded", "North, N", 5000, 12000, true, {339, 0}, true},
        MapCase{"NorthWestCorner", "Corner, NW", 5000, 12500, true, {91, 0}, true},
        MapCase{"SouthEastCorner", "Corner, SE", 4500, 11500, true, {587, 374}, true},
        MapCase{"NorthOfTheSheet", "North, N", 5001, 12000, false, {}, false},
        MapCase{"SouthOfTheSheet", "South, S", 4499, 12000, false, {}, false},
        MapCase{"WestOfTheSheet", "West, W", 4750, 12501, false, {}, false},
        MapCase{"EastOfTheSheet", "East, E", 4750, 11499, false, {}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CityLabelsTest, OnlyTheUsedEntriesAreDrawn) {
    Expand();
    AddPlace("Centre, WA", 4750, 12000);
    cityCount = 0;  // read but not in use, as the last record of the file
    const gdi::Bitmap before = client;
    DrawCityLabelsOnMap(dc, state);
    EXPECT_EQ(client, before);
}

struct ToolsCase {
    const char* name;
    bool expanded;
};

void PrintTo(const ToolsCase& c, std::ostream* out) {
    *out << c.name;
}

class CityLabelsTools : public CityLabelsTest, public ::testing::WithParamInterface<ToolsCase> {};

TEST_P(CityLabelsTools, EmptyTableStillSetsUpTheLabelText) {
    if (GetParam().expanded) Expand();
    SetBkMode(dc, TRANSPARENT);
    SetBkColor(dc, colors::MidGrey);
    SetTextColor(dc, colors::MidGrey);
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    const gdi::Bitmap before = client;
    if (GetParam().expanded) {
        DrawCityLabelsOnMap(dc, state);
    } else {
        DrawCityLabelsOn3DView(dc, state, 0.5f);
    }
    EXPECT_EQ(client, before);
    // Black on an opaque white box, hung from the top-left corner (the fixture checks that the
    // pen, brush and font made here are gone again).
    EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE);
    EXPECT_EQ(SetBkColor(dc, colors::MidGrey), colors::White);
    EXPECT_EQ(SetTextColor(dc, colors::MidGrey), colors::Black);
    EXPECT_EQ(SetTextAlign(dc, TA_RIGHT | TA_BOTTOM), TA_LEFT | TA_TOP);
}

INSTANTIATE_TEST_SUITE_P(Placements, CityLabelsTools,
                         ::testing::Values(ToolsCase{"Map", true}, ToolsCase{"Terrain", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CityLabelsTest, BundledCityLandsWhereItsRecordSays) {
    LoadBundledSheet(50, 125);
    Expand();
    int spokane = -1;
    for (int i = 0; i < cityCount; ++i)
        if (std::strcmp(CityTable[static_cast<std::size_t>(i)].name, "Spokane, WA") == 0)
            spokane = i;
    ASSERT_GE(spokane, 0);
    ASSERT_EQ(CityTable[static_cast<std::size_t>(spokane)].latitude, 4767);
    ASSERT_EQ(CityTable[static_cast<std::size_t>(spokane)].longitude, 11741);
    DrawCityLabelsOnMap(dc, state);
    // Grid row 139, column 455.
    EXPECT_EQ(AroundPoint(client, 467, 173), Disc);
    ExpectNameAt(475, 165);
}

// --- The 3D view of the default main view: panel (91, 125, 587, 374), 496 x 249, so the
// off-screen surface is 620 wide and q = 62; focus rectangle (236, 107, 364, 193), 128 x 86 cells.

constexpr float Scale = 0.5f;  // pixels per hundred feet

struct GroundCase {
    const char* name;
    std::int16_t code;       // stored at the city's grid cell
    std::int16_t elevation;  // as read with substitution
    int y;
};

void PrintTo(const GroundCase& c, std::ostream* out) {
    *out << c.name;
}

class CityLabelsOnTerrain : public CityLabelsTest,
                            public ::testing::WithParamInterface<GroundCase> {};

TEST_P(CityLabelsOnTerrain, StandsOnItsOwnGround) {
    const GroundCase& c = GetParam();
    // 42 rows south of the focus area's top and 63 columns east of its left column: base line
    // 162, surface column 305. Its own cell is grid row 150, column 300.
    AddPlace("Centre, WA", 4750, 12000);
    PutElevation(300, 150, c.code);
    PutElevation(299, 150, 30);  // the ground west of it, which a marker takes
    PutElevation(0, 0, 90);      // the carry value, which a marker does not take
    DrawCityLabelsOn3DView(dc, state, Scale);
    EXPECT_EQ(AroundPoint(client, 334, c.y), Disc);
    ExpectNameAt(342, c.y - 10);
    EXPECT_EQ(ElevationCarry(), c.elevation) << "read with substitution";
}

INSTANTIATE_TEST_SUITE_P(
    Ground, CityLabelsOnTerrain,
    ::testing::Values(GroundCase{"SeaStandsOnTheBaseLine", SeaCode, 0, 287},
                      GroundCase{"ElevationRaisesIt", 20, 20, 277},
                      GroundCase{"LakeReadsAs4200Feet", LakeCode, 42, 266},
                      // 162 - 0.5 truncates to 161: the height is not truncated on its own.
                      GroundCase{"GreyReadsAs100Feet", GreyCode, 1, 286},
                      GroundCase{"MarkerTakesTheGroundBesideIt", MarkerCode, 30, 272}),
    [](const auto& param) { return std::string(param.param.name); });

struct EdgeCase {
    const char* name;
    Rect16 focus;  // grid cells, 128 x 86
    int latitude;
    int longitude;
    bool drawn;
    POINT point;
};

void PrintTo(const EdgeCase& c, std::ostream* out) {
    *out << c.name;
}

class CityLabelsAtEdges : public CityLabelsTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(CityLabelsAtEdges, AreDrawnOnlyRightOfThePanelsLeftEdge) {
    const EdgeCase& c = GetParam();
    state.FocusRect = c.focus;
    PutElevation(60, 0, 40);
    AddPlace("Edge, XY", c.latitude, c.longitude);
    const gdi::Bitmap before = client;
    DrawCityLabelsOn3DView(dc, state, Scale);
    if (!c.drawn) {
        EXPECT_EQ(client, before);
        return;
    }
    EXPECT_EQ(AroundPoint(client, c.point.x, c.point.y), Disc);
    ExpectNameAt(c.point.x + 8, c.point.y - 10);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CityLabelsAtEdges,
    ::testing::Values(
        // dcol 0: the row's west end lies left of the panel.
        EdgeCase{"FocusWestEdge", Rect16(236, 107, 364, 193), 4750, 12106, false, {}},
        // On the first base line (82) at surface column 294, on ground 4,000 feet high at grid
        // row 0, column 60.
        EdgeCase{"SheetNorthEdge", Rect16(0, 0, 128, 86), 5000, 12400, true, {323, 187}},
        EdgeCase{"SheetWestEdge", Rect16(0, 107, 128, 193), 4750, 12500, false, {}},
        // The focus area ends at row 299 and column 599, just short of the sheet's south and
        // east edges.
        EdgeCase{"SheetSouthEdge", Rect16(236, 213, 364, 299), 4500, 12000, false, {}},
        EdgeCase{"SheetEastEdge", Rect16(471, 107, 599, 193), 4750, 11500, false, {}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace render::testing
