#include "CityLabels.h"

#include <cstring>
#include <string_view>

#include "PerspectiveWalk.h"
#include "TurnedPlacement.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "terrain/CityTable.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GridArithmetic.h"
#include "terrain/GroundSurface.h"

namespace {

// How far above its point an entry's name stands: on the map, and on the 3D view's terrain.
constexpr int TopoLabelOffset = 8;
constexpr int TerrainLabelOffset = 10;

// An area in hundredths of a degree N and W, edges included.
struct Bounds {
    float north;
    float west;
    float south;
    float east;

    bool Holds(const CityRecord& entry) const {
        const auto latitude = static_cast<float>(entry.latitude);
        const auto longitude = static_cast<float>(entry.longitude);
        return south <= latitude && latitude <= north && east <= longitude && longitude <= west;
    }
};

// Grid cells (60 to the degree) from an edge to a position, counted in whole hundredths.
int CellsFrom(float edge, std::int16_t position) {
    const int hundredths = Truncate(static_cast<double>(edge) - position);
    return Truncate(hundredths / 100.0 * CellsPerDegree);
}

// A city gets its disc; every entry gets its name, black on a white box, 8 pixels to the right
// of its point and `offset` pixels up.
void DrawEntry(HDC dc, const CityRecord& entry, int x, int y, int offset) {
    if (entry.IsCity()) Ellipse(dc, x - 3, y - 3, x + 3, y + 3);
    const std::string_view name(entry.name, strnlen(entry.name, sizeof entry.name));
    TextOut(dc, x + 8, y - offset, name);
}

// Every entry on the sheet, placed on the expanded map.
void DrawOnTopoView(HDC dc, const MainWindowState& state) {
    const Rect16& t = state.TopoRect;
    const float north = static_cast<float>(state.SheetLatitude * 100);
    const float west = static_cast<float>(state.SheetLongitude * 100);
    const Bounds sheet{north, west, static_cast<float>(north - 500.0),
                       static_cast<float>(west - 1000.0)};
    for (int i = 0; i < cityCount; ++i) {
        const CityRecord& entry = CityTable[static_cast<std::size_t>(i)];
        if (!sheet.Holds(entry)) continue;
        const int column = CellsFrom(west, entry.longitude);
        const int row = CellsFrom(north, entry.latitude);
        const int x = Truncate(column / 600.0 * (t.right - t.left) + t.left);
        const int y = Truncate(row / 300.0 * (t.bottom - t.top) + t.top);
        DrawEntry(dc, entry, x, y, TopoLabelOffset);
    }
}

float FocusEdge(std::int16_t sheetEdge, std::int16_t cells) {
    return static_cast<float>((sheetEdge - cells / double{CellsPerDegree}) * 100.0);
}

// Looking between the quarter directions: the entries on the turned square of terrain the view
// shows, each standing on the ground drawn at its place.
void DrawOnTurned3DView(HDC dc, const MainWindowState& state, float verticalScale) {
    const auto placement = perspective::TurnedPlacement::Of(state, verticalScale);
    if (!placement) return;
    const GroundSurface& ground = ProgramGroundSurface();
    for (int i = 0; i < cityCount; ++i) {
        const CityRecord& entry = CityTable[static_cast<std::size_t>(i)];
        const perspective::GridPoint place{(state.SheetLatitude * 100.0 - entry.latitude) * 0.6,
                                           (state.SheetLongitude * 100.0 - entry.longitude) * 0.6};
        const auto at = placement->At(place, ground.FeetAt(place.row, place.column) / 100.0);
        if (!at || at->x <= state.View3DRect.left) continue;  // off the square, left of the panel
        DrawEntry(dc, entry, at->x, at->y, TerrainLabelOffset);
    }
}

// The entries inside the focus area, standing on the 3D view's terrain at their own elevation.
void DrawOn3DView(HDC dc, const MainWindowState& state, float verticalScale) {
    if (state.LookTurn > 0.0) {
        DrawOnTurned3DView(dc, state, verticalScale);
        return;
    }
    const Rect16& v = state.View3DRect;
    const Rect16& focus = state.FocusRect;
    const auto walk = perspective::WalkOf(state.LookDirection, focus, state.FocusWidthCells,
                                          state.FocusHeightCells);
    const auto shape = perspective::LabelTrapezoidOf(v.right - v.left, v.bottom - v.top,
                                                     walk.acrossCells, walk.deepCells);
    // A panel or focus area with no extent has no terrain to stand on.
    if (v.right <= v.left || shape.h3 <= 0 || shape.fw <= 0 || shape.fh <= 0) return;
    const Bounds area{
        FocusEdge(state.SheetLatitude, focus.top), FocusEdge(state.SheetLongitude, focus.left),
        FocusEdge(state.SheetLatitude, focus.bottom), FocusEdge(state.SheetLongitude, focus.right)};
    for (int i = 0; i < cityCount; ++i) {
        const CityRecord& entry = CityTable[static_cast<std::size_t>(i)];
        if (!area.Holds(entry)) continue;
        const auto offset = perspective::OffsetInView(state.LookDirection, focus,
                                                      CellsFrom(area.west, entry.longitude),
                                                      CellsFrom(area.north, entry.latitude));
        const int yb = shape.BaseLine(offset.deep);
        const int x = shape.Column(yb, offset.across);
        if (x <= shape.q) continue;  // left of the panel
        const auto row = Truncate16((state.SheetLatitude * 100 - entry.latitude) * 0.6);
        const auto column = Truncate16((state.SheetLongitude * 100 - entry.longitude) * 0.6);
        const std::int16_t e = GetGroundElevation(row, column);
        const int y = Truncate(yb - e * static_cast<double>(verticalScale)) + v.top;
        DrawEntry(dc, entry, x - shape.q + v.left, y, TerrainLabelOffset);
    }
}

// The labels' pen, brush, font and text settings selected around `draw`, and the tools made for
// it deleted afterwards.
template <typename Draw>
void WithLabelTools(HDC dc, Draw draw) {
    const HPEN pen = CreatePen(PS_SOLID, 1, Black);
    const HBRUSH brush = CreateSolidBrush(White);
    const HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HPEN oldPen = SelectObject(dc, pen);
    const HBRUSH oldBrush = SelectObject(dc, brush);
    const HFONT oldFont = SelectObject(dc, font);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, White);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SetTextColor(dc, Black);
    draw();
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(font);
    DeleteObject(brush);
    DeleteObject(pen);
}

}  // namespace

void DrawCityLabelsOnMap(HDC dc, const MainWindowState& state) {
    WithLabelTools(dc, [&] { DrawOnTopoView(dc, state); });
}

void DrawCityLabelsOn3DView(HDC dc, const MainWindowState& state, float verticalScale) {
    WithLabelTools(dc, [&] { DrawOn3DView(dc, state, verticalScale); });
}
