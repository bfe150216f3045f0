// The topographic view: the overview stretched into its panel, white lines at every whole degree
// (labelled in the expanded view), the focus frame and the cell marker drawn by exclusive-or,
// and the black frame over it all.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "RenderFixture.h"
#include "TestColors.h"
#include "gdi/Surface.h"
#include "render/OverviewImage.h"
#include "render/TopoView.h"
#include "win/widgets/DeviceContext.h"

namespace render::testing {
namespace {

constexpr COLORREF Map = 0x00208040;       // every used pixel of the overview image
constexpr COLORREF Unused = 0x000000C0;    // the overview's columns and rows 300 to 302
constexpr COLORREF Quadrant = 0x00C08000;  // the overview's north-west quarter, where asked
constexpr COLORREF Backdrop = 0x00336699;  // the client before the view is drawn

constexpr Rect16 MainPanel(91, 0, 366, 125);
constexpr Rect16 ExpandedPanel(91, 0, 587, 374);

void Fill(gdi::Bitmap& bitmap, COLORREF color) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.SetPixel(x, y, color);
}

// A pen `width` pixels wide draws a rectangle's outline inwards from its border.
bool OnOutline(const RECT& box, int width, int x, int y) {
    const RECT inner{box.left + width, box.top + width, box.right - width, box.bottom - width};
    return box.Contains(x, y) && !inner.Contains(x, y);
}

// Exactly the outline of `box` is inverted (white by exclusive-or); nothing else changed.
void ExpectOnlyOutlineInverted(const gdi::Bitmap& before, const gdi::Bitmap& after, const RECT& box,
                               int width) {
    int wrong = 0;
    for (int y = 0; y < after.Height(); ++y) {
        for (int x = 0; x < after.Width(); ++x) {
            const COLORREF was = before.Pixel(x, y);
            const COLORREF expected = OnOutline(box, width, x, y) ? (was ^ colors::White) : was;
            if (after.Pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(wrong, 0);
}

class TopoViewTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        image = CreateOverviewImage(HDC{});
        PaintOverview(Map, Map);
        Fill(client, Backdrop);
    }
    void TearDown() override {
        ReleaseOverviewImage(image);
        RenderTest::TearDown();
    }

    // The used 300 x 300 pixels in `rest` with the north-west 150 x 150 in `quadrant`; the
    // pixels past them in Unused.
    void PaintOverview(COLORREF quadrant, COLORREF rest) {
        gdi::Bitmap& pixels = *gdi::TargetOf(image.surface);
        for (int y = 0; y < OverviewImage::Side; ++y) {
            for (int x = 0; x < OverviewImage::Side; ++x) {
                const bool used = x < 300 && y < 300;
                pixels.SetPixel(x, y, !used ? Unused : (x < 150 && y < 150 ? quadrant : rest));
            }
        }
    }
    void Expand() {
        state.ExpandedTopo = 1;
        state.TopoRect = ExpandedPanel;
    }
    void Draw() { DrawTopoView(dc, state, image.surface, HWND{}); }
    // A city at 47.5 N 120 W: the middle of the sheet and of the default focus area.
    static void PlaceOneCity() {
        std::snprintf(CityTable[0].name, sizeof CityTable[0].name, "Centre, WA");
        CityTable[0].latitude = 4750;
        CityTable[0].longitude = 12000;
        cityCount = 1;
    }

    OverviewImage image;
};

// The x of every white pixel along row y of the panel's inside.
std::vector<int> WhiteColumns(const gdi::Bitmap& bitmap, const Rect16& panel, int y) {
    std::vector<int> found;
    for (int x = panel.left + 1; x < panel.right - 1; ++x)
        if (bitmap.Pixel(x, y) == colors::White) found.push_back(x);
    return found;
}

std::vector<int> WhiteRows(const gdi::Bitmap& bitmap, const Rect16& panel, int x) {
    std::vector<int> found;
    for (int y = panel.top + 1; y < panel.bottom - 1; ++y)
        if (bitmap.Pixel(x, y) == colors::White) found.push_back(y);
    return found;
}

const std::vector<int> MainLongitudes{118, 146, 173, 201, 228, 256, 283, 311, 338};
const std::vector<int> MainLatitudes{25, 50, 75, 100};
const std::vector<int> ExpandedLongitudes{140, 190, 239, 289, 339, 388, 438, 487, 537};
const std::vector<int> ExpandedLatitudes{74, 149, 224, 299};

// --- The main view's panel, focus frame erased again: nothing but map, lines and frame.

struct MainPanelCase {
    const char* name;
    bool markings;
    bool cities;
    std::vector<int> longitudes;  // x of the expected lines
    std::vector<int> latitudes;   // y of the expected lines
};

void PrintTo(const MainPanelCase& c, std::ostream* out) {
    *out << c.name;
}

class TopoMainPanel : public TopoViewTest, public ::testing::WithParamInterface<MainPanelCase> {};

TEST_P(TopoMainPanel, HoldsOnlyMapLinesAndFrame) {
    const MainPanelCase& c = GetParam();
    state.ShowMarkings = c.markings;
    state.ShowCities = c.cities;
    PlaceOneCity();  // its place in the main view is the 3D view, not this panel
    Draw();
    DrawFocusFrame(dc, state);
    const RECT panel = MainPanel;
    int wrong = 0;
    for (int y = 0; y < client.Height(); ++y) {
        for (int x = 0; x < client.Width(); ++x) {
            COLORREF expected = Backdrop;
            if (panel.Contains(x, y)) {
                const bool border = x == panel.left || x == panel.right - 1 || y == panel.top ||
                                    y == panel.bottom - 1;
                const bool line = std::count(c.longitudes.begin(), c.longitudes.end(), x) > 0 ||
                                  std::count(c.latitudes.begin(), c.latitudes.end(), y) > 0;
                expected = border ? colors::Black : (line ? colors::White : Map);
            }
            if (client.Pixel(x, y) != expected && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << ", " << y;
        }
    }
    EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Options, TopoMainPanel,
                         ::testing::Values(MainPanelCase{"MarkingsOnWithoutLabels", true, false,
                                                         MainLongitudes, MainLatitudes},
                                           MainPanelCase{"MarkingsOff", false, false, {}, {}},
                                           MainPanelCase{"CitiesOnShowNoLabelsHere", true, true,
                                                         MainLongitudes, MainLatitudes}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(TopoViewTest, MainViewDrawsTheFocusFrameOnce) {
    Draw();
    const gdi::Bitmap drawn = client;
    DrawFocusFrame(dc, state);
    ExpectOnlyOutlineInverted(client, drawn, RECT{200, 44, 258, 79}, 2);
}

// --- The expanded view's lines and labels.

TEST_F(TopoViewTest, ExpandedViewLinesStandAtEachWholeDegree) {
    Expand();
    state.ShowMarkings = 1;
    Draw();
    // Row 200 and column 115 cross no label.
    EXPECT_EQ(WhiteColumns(client, ExpandedPanel, 200), ExpandedLongitudes);
    EXPECT_EQ(WhiteRows(client, ExpandedPanel, 115), ExpandedLatitudes);
    EXPECT_EQ(client.Pixel(586, 200), colors::Black) << "the frame covers the panel's last column";
}

// The text as the labels write it (white on black, "System" 12, left end and base line at the
// point) on a map-coloured client, for comparison.
gdi::Bitmap ReferenceLabel(const char* text, int x, int baseline) {
    gdi::Bitmap reference(587, 374, Map);
    const HDC referenceDc = gdi::CreateSurfaceDC(&reference);
    const HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "System");
    const HFONT oldFont = SelectObject(referenceDc, font);
    SetBkMode(referenceDc, OPAQUE);
    SetBkColor(referenceDc, colors::Black);
    SetTextColor(referenceDc, colors::White);
    SetTextAlign(referenceDc, TA_LEFT | TA_BASELINE);
    TextOut(referenceDc, x, baseline, std::string_view(text));
    SelectObject(referenceDc, oldFont);
    DeleteObject(font);
    gdi::ReleaseSurfaceDC(referenceDc);
    return reference;
}

struct Label {
    const char* text;
    int x;
    int baseline;
};

// The label's box shows the same pixels as the reference, and the map runs up to it on the left
// and above: the label stands exactly there.
void ExpectLabel(const gdi::Bitmap& client, const Label& label) {
    SCOPED_TRACE(label.text);
    const gdi::Bitmap reference = ReferenceLabel(label.text, label.x, label.baseline);
    RECT box{reference.Width(), reference.Height(), 0, 0};
    for (int y = 0; y < reference.Height(); ++y)
        for (int x = 0; x < reference.Width(); ++x)
            if (reference.Pixel(x, y) != Map) box = box.Union(RECT{x, y, x + 1, y + 1});
    ASSERT_FALSE(box.IsEmpty());
    EXPECT_EQ(box.left, label.x);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right && x < 586; ++x)
            ASSERT_EQ(client.Pixel(x, y), reference.Pixel(x, y)) << x << ", " << y;
        EXPECT_EQ(client.Pixel(box.left - 1, y), Map) << "left of the label, row " << y;
    }
    EXPECT_EQ(client.Pixel(box.left, box.top - 1), Map) << "above the label";
}

TEST_F(TopoViewTest, ExpandedViewLabelsEachLineWithItsDegree) {
    Expand();
    state.ShowMarkings = 1;
    Draw();
    const std::vector<Label> labels{
        {"124", 144, 16}, {"123", 194, 16}, {"122", 243, 16}, {"121", 293, 16}, {"120", 343, 16},
        {"119", 392, 16}, {"118", 442, 16}, {"117", 491, 16}, {"116", 541, 16}, {"49", 572, 90},
        {"48", 572, 165}, {"47", 572, 240}, {"46", 572, 315}};
    for (const Label& label : labels)
        ExpectLabel(client, label);
}

TEST_F(TopoViewTest, LabelsFollowTheSheet) {
    Expand();
    state.ShowMarkings = 1;
    state.SheetLatitude = 40;
    state.SheetLongitude = 115;
    Draw();
    ExpectLabel(client, {"114", 144, 16});
    ExpectLabel(client, {"106", 541, 16});
    ExpectLabel(client, {"39", 572, 90});
    ExpectLabel(client, {"36", 572, 315});
}

TEST_F(TopoViewTest, LeavesTextAlignedTopLeftAndTheDrawingModeAsItWas) {
    state.ShowMarkings = 1;
    SetTextAlign(dc, TA_RIGHT | TA_BOTTOM);
    Draw();
    EXPECT_EQ(SetTextAlign(dc, TA_LEFT | TA_TOP), TA_LEFT | TA_TOP);
    EXPECT_EQ(SetROP2(dc, R2_COPYPEN), R2_COPYPEN);
}

// --- The map itself.

struct StretchCase {
    const char* name;
    bool expanded;
    POINT insideQuadrant;  // near the corner of the overview's north-west quarter
    POINT eastOfIt;
    POINT southOfIt;
};

void PrintTo(const StretchCase& c, std::ostream* out) {
    *out << c.name;
}

class TopoStretch : public TopoViewTest, public ::testing::WithParamInterface<StretchCase> {};

TEST_P(TopoStretch, MapsTheUsedSquareOfTheOverviewOntoThePanel) {
    const StretchCase& c = GetParam();
    if (c.expanded) Expand();
    PaintOverview(Quadrant, Map);
    Draw();
    EXPECT_EQ(client.Pixel(c.insideQuadrant.x, c.insideQuadrant.y), Quadrant);
    EXPECT_EQ(client.Pixel(c.eastOfIt.x, c.eastOfIt.y), Map);
    EXPECT_EQ(client.Pixel(c.southOfIt.x, c.southOfIt.y), Map);
    const RECT panel = state.TopoRect;
    for (int y = panel.top; y < panel.bottom; ++y)
        for (int x = panel.left; x < panel.right; ++x)
            ASSERT_NE(client.Pixel(x, y), Unused) << "past the used square at " << x << ", " << y;
}

// The quarter's corner lands at (91 + TW / 2, TH / 2): (228.5, 62.5) and (339, 187).
INSTANTIATE_TEST_SUITE_P(
    Panels, TopoStretch,
    ::testing::Values(StretchCase{"MainViewShrinks", false, {226, 60}, {231, 60}, {226, 65}},
                      StretchCase{
                          "ExpandedViewEnlarges", true, {337, 185}, {341, 185}, {337, 189}}),
    [](const auto& param) { return std::string(param.param.name); });

// --- The focus frame.

struct FocusCase {
    const char* name;
    Rect16 panel;
    Rect16 focus;  // grid cells
    int widthCells;
    int heightCells;
    RECT frame;
};

void PrintTo(const FocusCase& c, std::ostream* out) {
    *out << c.name;
}

class TopoFocusFrame : public TopoViewTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(TopoFocusFrame, IsATwoPixelOutlineThatASecondDrawingErases) {
    const FocusCase& c = GetParam();
    state.TopoRect = c.panel;
    state.FocusRect = c.focus;
    state.FocusWidthCells = static_cast<std::int16_t>(c.widthCells);
    state.FocusHeightCells = static_cast<std::int16_t>(c.heightCells);
    const gdi::Bitmap before = client;
    DrawFocusFrame(dc, state);
    ExpectOnlyOutlineInverted(before, client, c.frame, 2);
    EXPECT_EQ(SetROP2(dc, R2_COPYPEN), R2_COPYPEN) << "drawing mode put back";
    DrawFocusFrame(dc, state);
    EXPECT_EQ(client, before);
}

INSTANTIATE_TEST_SUITE_P(
    Focus, TopoFocusFrame,
    ::testing::Values(
        FocusCase{"DefaultFocus", MainPanel, Rect16(236, 107, 364, 193), 128, 86,
                  RECT{200, 44, 258, 79}},
        FocusCase{"ThirtyMiles", MainPanel, Rect16(281, 137, 319, 163), 38, 26,
                  RECT{220, 57, 237, 67}},
        // The extra column on x only: the frame starts one pixel right of the panel's edge.
        FocusCase{"NorthWestCorner", MainPanel, Rect16(0, 0, 128, 86), 128, 86,
                  RECT{92, 0, 150, 35}},
        FocusCase{"FixedScaleWhateverThePanel", ExpandedPanel, Rect16(236, 107, 364, 193), 128, 86,
                  RECT{200, 44, 258, 79}}),
    [](const auto& param) { return std::string(param.param.name); });

// --- The cell marker.

struct CellCase {
    const char* name;
    int row;  // stored row and column, just past the cell
    int column;
    RECT marker;
};

void PrintTo(const CellCase& c, std::ostream* out) {
    *out << c.name;
}

class TopoCellMarker : public TopoViewTest, public ::testing::WithParamInterface<CellCase> {};

TEST_P(TopoCellMarker, IsAOnePixelOutlineThatASecondDrawingErases) {
    const CellCase& c = GetParam();
    Expand();
    state.CloseUpRow = static_cast<std::int16_t>(c.row);
    state.CloseUpColumn = static_cast<std::int16_t>(c.column);
    const gdi::Bitmap before = client;
    DrawCellMarker(dc, state);
    ExpectOnlyOutlineInverted(before, client, c.marker, 1);
    EXPECT_EQ(SetROP2(dc, R2_COPYPEN), R2_COPYPEN) << "drawing mode put back";
    DrawCellMarker(dc, state);
    EXPECT_EQ(client, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, TopoCellMarker,
    ::testing::Values(CellCase{"SecondRowFourthColumn", 120, 240, RECT{239, 74, 288, 148}},
                      CellCase{"SouthEastCellInsideTheFrame", 300, 600, RECT{537, 299, 586, 373}},
                      // Wholly above the panel, outside the client area.
                      CellCase{"NoCellShowsNothing", 0, 0, RECT{0, 0, 0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

// --- The expanded view's outline and overlays.

TEST_F(TopoViewTest, ExpandedViewDrawsTheCellMarkerOnTheWindowsOwnSurface) {
    Expand();
    state.CloseUpRow = 120;
    state.CloseUpColumn = 240;
    const gdi::Bitmap screenBefore = win::ScreenStandIn();
    Draw();
    // The null window's surface is the screen's.
    ExpectOnlyOutlineInverted(screenBefore, win::ScreenStandIn(), RECT{239, 74, 288, 148}, 1);
    // The painted surface shows the map and the frame only.
    EXPECT_EQ(client.Pixel(239, 74), Map);
    EXPECT_EQ(client.Pixel(287, 147), Map);
    EXPECT_EQ(client.Pixel(91, 100), colors::Black);
    EXPECT_EQ(client.Pixel(300, 373), colors::Black);
    const HDC screen = GetDC(HWND{});
    DrawCellMarker(screen, state);  // leave the screen as it was
    ReleaseDC(HWND{}, screen);
}

TEST_F(TopoViewTest, ExpandedViewCarriesTheCityLabelsWhenAsked) {
    Expand();
    PlaceOneCity();
    // At grid row 150, column 300: the point (339, 187), its label's box from (347, 179).
    Draw();
    EXPECT_EQ(client.Pixel(347, 179), Map) << "cities option off";
    state.ShowCities = 1;
    Draw();
    EXPECT_EQ(client.Pixel(347, 179), colors::White);
    EXPECT_EQ(client.Pixel(336, 187), colors::Black) << "the city's disc";
    EXPECT_EQ(client.Pixel(339, 187), colors::White);
}

}  // namespace
}  // namespace render::testing
