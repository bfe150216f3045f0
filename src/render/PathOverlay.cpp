#include "PathOverlay.h"

#include <cmath>
#include <vector>

#include "PerspectiveWalk.h"
#include "TurnedPlacement.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "terrain/ElevationGrid.h"

namespace {

constexpr int EdgeWidth = 3;
constexpr int MarkRadius = 4;

struct Placed {
    bool shown;  // inside the panel
    POINT at;
};

// Polylines through the runs of shown points, each drawn dark and wide, then bright and thin.
void DrawRuns(HDC dc, const std::vector<Placed>& placed) {
    std::vector<std::vector<POINT>> runs(1);
    for (const Placed& p : placed) {
        if (!p.shown) {
            if (!runs.back().empty()) runs.emplace_back();
            continue;
        }
        const auto& run = runs.back();
        if (!run.empty() && run.back().x == p.at.x && run.back().y == p.at.y) continue;
        runs.back().push_back(p.at);
    }
    for (const COLORREF color : {PathEdgeColor, PathCoreColor}) {
        const HPEN pen = CreatePen(PS_SOLID, color == PathEdgeColor ? EdgeWidth : 1, color);
        const HPEN kept = SelectObject(dc, pen);
        for (const auto& run : runs) {
            if (run.size() == 1) {
                Rectangle(dc, run[0].x - 1, run[0].y - 1, run[0].x + 2, run[0].y + 2);
            } else if (run.size() > 1) {
                Polyline(dc, run.data(), static_cast<int>(run.size()));
            }
        }
        SelectObject(dc, kept);
        DeleteObject(pen);
    }
}

void DrawMark(HDC dc, POINT at) {
    const HPEN pen = CreatePen(PS_SOLID, 1, Black);
    const HBRUSH brush = CreateSolidBrush(White);
    const HPEN keptPen = SelectObject(dc, pen);
    const HBRUSH keptBrush = SelectObject(dc, brush);
    Ellipse(dc, at.x - MarkRadius, at.y - MarkRadius, at.x + MarkRadius + 1, at.y + MarkRadius + 1);
    SelectObject(dc, keptBrush);
    SelectObject(dc, keptPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

bool Inside(const Rect16& r, double x, double y) {
    // Two pixels in, so that the wide edge of the line stays on the panel.
    return x >= r.left + 2 && x < r.right - 2 && y >= r.top + 2 && y < r.bottom - 2;
}

// A position on the map panel: grid column c at left + c x width / 600, row r likewise.
Placed OnMap(const MainWindowState& state, const GeoPoint& place) {
    const SheetPlacement sheet{state.SheetLatitude, state.SheetLongitude};
    const Rect16& t = state.TopoRect;
    const double x = t.left + sheet.ColumnOf(place.longitudeWest) * (t.right - t.left) / 600.0;
    const double y = t.top + sheet.RowOf(place.latitude) * (t.bottom - t.top) / 300.0;
    return {Inside(t, x, y),
            POINT{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))}};
}

// The 3D view's trapezoid looking along a quarter direction, as its rows are laid out and its city
// labels stand on it, for positions between its samples.
struct Drape {
    const MainWindowState& state;
    double verticalScale;  // pixels per hundred feet
    double h3, wf3, q;
    double across, deep;  // the focus area's extent across and from back to front, in cells

    Placed At(const GeoPoint& place, double feet) const {
        const SheetPlacement sheet{state.SheetLatitude, state.SheetLongitude};
        const Rect16& focus = state.FocusRect;
        const double east = sheet.ColumnOf(place.longitudeWest) - focus.left;
        const double south = sheet.RowOf(place.latitude) - focus.top;
        if (east < 0 || south < 0 || east > focus.right - focus.left ||
            south > focus.bottom - focus.top)
            return {false, {}};
        const double west = focus.right - focus.left - east;
        const double north = focus.bottom - focus.top - south;
        double a = east, d = south;
        switch (state.LookDirection) {
            case ViewDirection::East:
                a = south, d = west;
                break;
            case ViewDirection::South:
                a = west, d = north;
                break;
            case ViewDirection::West:
                a = north, d = east;
                break;
            default:
                break;
        }
        const double yb = d / deep * 0.66 * h3 + h3 * 0.33;
        const double t = (yb - h3 * 0.33) * 1.5 / h3;
        const double left = q * (1 - t);
        const double right = wf3 * (1 - (1 - t) * 0.1);
        const double x = a / across * (right - left) + left - q + state.View3DRect.left;
        const double y = yb - feet / 100.0 * verticalScale + state.View3DRect.top;
        return {Inside(state.View3DRect, x, y),
                POINT{static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))}};
    }
};

// Looking between the quarter directions: each point where the city labels would stand on it.
std::vector<Placed> DrapedOnTurned(const MainWindowState& state, const Profile& profile,
                                   float verticalScale) {
    const auto placement = perspective::TurnedPlacement::Of(state, verticalScale);
    if (!placement) return {};
    const SheetPlacement sheet{state.SheetLatitude, state.SheetLongitude};
    std::vector<Placed> placed;
    placed.reserve(profile.points.size());
    for (const ProfilePoint& p : profile.points) {
        const perspective::GridPoint place{sheet.RowOf(p.place.latitude),
                                           sheet.ColumnOf(p.place.longitudeWest)};
        const auto at = placement->At(place, p.groundFeet / 100.0);
        placed.push_back(at ? Placed{Inside(state.View3DRect, at->x, at->y), *at} : Placed{});
    }
    return placed;
}

std::vector<Placed> DrapedOnQuarter(const MainWindowState& state, const Profile& profile,
                                    float verticalScale) {
    const Rect16& v = state.View3DRect;
    const auto walk = perspective::WalkOf(state.LookDirection, state.FocusRect,
                                          state.FocusWidthCells, state.FocusHeightCells);
    const double wf3 = static_cast<int>((v.right - v.left) * 1.25);
    const Drape drape{state,
                      double(verticalScale),
                      double(v.bottom - v.top),
                      wf3,
                      double(static_cast<int>(wf3) / 10),
                      double(walk.acrossCells),
                      double(walk.deepCells)};
    if (v.right <= v.left || v.bottom <= v.top || drape.across <= 0 || drape.deep <= 0) return {};
    std::vector<Placed> placed;
    placed.reserve(profile.points.size());
    for (const ProfilePoint& p : profile.points)
        placed.push_back(drape.At(p.place, p.groundFeet));
    return placed;
}

}  // namespace

void DrawPathOnMap(HDC dc, const MainWindowState& state, const ShownPath& path) {
    if (path.IsEmpty() || state.Expanded3D) return;
    std::vector<Placed> placed;
    if (path.profile.IsEmpty()) {
        for (const PathPoint& p : path.vertices)
            placed.push_back(OnMap(state, p.place));
    } else {
        for (const ProfilePoint& p : path.profile.points)
            placed.push_back(OnMap(state, p.place));
    }
    DrawRuns(dc, placed);
    if (path.marked && *path.marked < path.profile.points.size()) {
        const Placed mark = OnMap(state, path.profile.points[*path.marked].place);
        if (mark.shown) DrawMark(dc, mark.at);
    }
}

void DrapePathOn3DView(HDC dc, const MainWindowState& state, const ShownPath& path,
                       float verticalScale) {
    if (path.profile.IsEmpty() || state.ExpandedTopo) return;
    const std::vector<Placed> placed = state.LookTurn > 0.0
                                           ? DrapedOnTurned(state, path.profile, verticalScale)
                                           : DrapedOnQuarter(state, path.profile, verticalScale);
    // The pointer's mark is the map's alone: the 3D view is not drawn again as it moves.
    DrawRuns(dc, placed);
}
