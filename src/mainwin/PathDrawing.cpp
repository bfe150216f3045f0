// The path on the maps: drawn by clicking points on the topographic map or read from a track
// file, its profile read from the loaded sheet's ground, shown on the map, draped on the 3D view
// and charted in the profile window; and taken away again.

#include <algorithm>
#include <memory>
#include <string>

#include "MainWindow.h"
#include "ProfileWindow.h"
#include "paths/TrackFile.h"
#include "terrain/GridArithmetic.h"
#include "terrain/GroundSurface.h"
#include "terrain/SheetChoice.h"
#include "view/GoToLocation.h"
#include "win/classlib/Application.h"
#include "win/classlib/FileDialog.h"
#include "win/classlib/MessageBox.h"
#include "win/widgets/Cursor.h"

namespace {

const char* const TooLong = "The path is too long to show: it crosses the map too many times.";

}  // namespace

void TMainWindow::StartPathDrawing() {
    if (Path.drawing) return;
    ClearPath();
    Path.drawing = true;
}

bool TMainWindow::PathPress(int x, int y) {
    const Rect16& map = TopoRect;
    const bool onMap =
        !Expanded3D && x >= map.left && x < map.right && y >= map.top && y < map.bottom;
    // Presses off the map are not taken as points, nor as anything else while the path is drawn.
    if (!onMap) return true;
    const SheetPlacement sheet{SheetLatitude, SheetLongitude};
    const double row = (y - map.top + 0.5) * GridRows / (map.bottom - map.top);
    const double column = (x - map.left + 0.5) * GridColumns / (map.right - map.left);
    Path.vertices.push_back({{sheet.LatitudeOf(row), sheet.LongitudeWestOf(column)}, {}});
    Redraw(RedrawTopoView);
    return true;
}

bool TMainWindow::PathKey(WPARAM key) {
    if (key != VK_RETURN && key != VK_ESCAPE) return false;
    EndPathDrawing(key == VK_RETURN);
    return true;
}

void TMainWindow::EndPathDrawing(bool keep) {
    Path.drawing = false;
    std::vector<PathPoint> points = std::move(Path.vertices);
    Path.vertices.clear();
    if (keep && points.size() >= 2) return ShowPath(std::move(points));
    Redraw(RedrawTopoView);
    if (keep)
        MessageBox(HWindow,
                   "A path needs two points or more: click them on the map, then double-click "
                   "or press Enter.",
                   "Draw Path", MB_OK);
}

void TMainWindow::ShowPath(std::vector<PathPoint> points) {
    const SheetPlacement sheet{SheetLatitude, SheetLongitude};
    // Another sheet may have been loaded while the points were clicked.
    if (!PathOnSheet(points, sheet)) {
        MessageBox(HWindow, "The path does not lie on the loaded map sheet.", "Error", MB_OK);
        Redraw(RedrawTopoView);
        return;
    }
    if (ProfileSize(points, sheet) > MostProfilePoints) {
        MessageBox(HWindow, TooLong, "Error", MB_OK);
        return;
    }
    const HCURSOR keptCursor = SetCursor(LoadCursor(HINSTANCE{}, IDC_WAIT));
    Path.profile = ProfileAlong(points, ProgramGroundSurface(), sheet);
    Path.vertices = std::move(points);
    Path.marked.reset();
    Redraw(RedrawTopoView);
    Redraw(Redraw3DView);
    if (TProfileWindow* open = OpenProfileWindow(*this)) {
        open->RedrawChart();
    } else {
        GetModule()->MakeWindow(std::make_unique<TProfileWindow>(
            this, Path, [this](std::optional<std::size_t> index) { MarkPathPoint(index); }));
    }
    SetCursor(keptCursor);
}

void TMainWindow::OpenTrack() {
    char path[MAXPATH] = "*.gpx";
    auto dialog = std::make_unique<TFileDialog>(this, SD_FILEOPEN, path);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    const HCURSOR keptCursor = SetCursor(LoadCursor(HINSTANCE{}, IDC_WAIT));
    auto track = ReadTrackFile(path);
    SetCursor(keptCursor);
    if (!track.Ok()) {
        MessageBox(HWindow, track.Error().c_str(), "Error", MB_OK);
        return;
    }
    std::vector<PathPoint>& points = track.Value().points;
    const GeoPoint middle = MiddleOf(points);
    if (!InMapRange(static_cast<float>(middle.latitude),
                    static_cast<float>(middle.longitudeWest))) {
        MessageBox(HWindow, "The track lies off the map (30 to 50 N, 105 to 125 W).", "Error",
                   MB_OK);
        return;
    }
    // The focus goes to the track's middle, on the sheet that serves it, if the track fits there.
    std::int16_t sheetLatitude = 0, sheetLongitude = 0;
    MapFileSlots slots{};
    if (ChooseSheet(Truncate16(middle.latitude), Truncate16(middle.longitudeWest), sheetLatitude,
                    sheetLongitude, slots) == NoSheet ||
        !PathOnSheet(points, SheetPlacement{sheetLatitude, sheetLongitude})) {
        MessageBox(HWindow,
                   "The track does not fit on one map sheet: a sheet spans 10 degrees of "
                   "longitude and 5 of latitude.",
                   "Error", MB_OK);
        return;
    }
    if (ProfileSize(points, SheetPlacement{sheetLatitude, sheetLongitude}) > MostProfilePoints) {
        MessageBox(HWindow, TooLong, "Error", MB_OK);
        return;
    }
    ClearPath();
    GoToLocation(static_cast<float>(middle.latitude), static_cast<float>(middle.longitudeWest));
    ShowPath(std::move(points));
}

void TMainWindow::ClearPath() {
    if (Path.IsEmpty() && !Path.drawing) return;
    Path = ShownPath{};
    if (TProfileWindow* open = OpenProfileWindow(*this)) open->CloseWindow();
    Redraw(RedrawTopoView);
    Redraw(Redraw3DView);
}

void TMainWindow::MarkPathPoint(std::optional<std::size_t> index) {
    if (Path.marked == index) return;
    Path.marked = index;
    Redraw(RedrawTopoView);
}
