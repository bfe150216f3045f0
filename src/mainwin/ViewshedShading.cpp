// The viewshed on the topographic map: Terrain > Viewshed makes the next press on the map (main
// view or expanded map) pick the observer, and the map shades every sample that cannot be seen
// from there until Terrain > Clear Viewshed. While either holds, moving the pointer over the map
// with Shift held carries the observer along; moves are followed as fast as the viewshed is
// worked out and drawn, the newest position winning, never a queue of them.

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "MainWindow.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GridArithmetic.h"
#include "terrain/GroundSurface.h"
#include "view/ViewPreferences.h"
#include "win/classlib/Application.h"
#include "win/classlib/InputDialog.h"
#include "win/classlib/MessageBox.h"
#include "win/messaging/Messages.h"

namespace {

struct SamplePosition {
    double row, column;
};

// The fractional sample under the middle of client pixel (x, y), if it lies on the map.
std::optional<SamplePosition> MapSampleAt(const MainWindowState& state, int x, int y) {
    const Rect16& map = state.TopoRect;
    if (state.Expanded3D || x < map.left || x >= map.right || y < map.top || y >= map.bottom)
        return std::nullopt;
    return SamplePosition{(y - map.top + 0.5) * GridRows / (map.bottom - map.top),
                          (x - map.left + 0.5) * GridColumns / (map.right - map.left)};
}

bool OnSheet(double row, double column) {
    return row >= 0 && row <= GridRows - 1 && column >= 0 && column <= GridColumns - 1;
}

std::string MetresText(double metres) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, metres);
    return std::string(text, end.ptr);
}

}  // namespace

void TMainWindow::StartViewshed() {
    ReadObserverHeight();
    Shading.picking = true;
}

void TMainWindow::ClearViewshed() {
    Shading.picking = false;
    Shading.shown = false;
    ShownViewshed = nullptr;
    Redraw(RedrawTopoView);
}

void TMainWindow::ReadObserverHeight() {
    if (Shading.heightRead) return;
    Shading.observerMetres = ReadViewPreferences().observerMetres;
    Shading.heightRead = true;
}

void TMainWindow::AskObserverHeight() {
    ReadObserverHeight();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%s", MetresText(Shading.observerMetres).c_str());
    auto dialog = std::make_unique<TInputDialog>(this, "Observer Height",
                                                 "Eye above the ground, in metres:", buffer,
                                                 static_cast<WORD>(sizeof buffer));
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    const auto metres = ObserverMetresNumber(buffer);
    if (!metres) {
        MessageBox(HWindow, "The observer height must be a number of metres from 0 to 10000.",
                   "Observer Height", MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    Shading.observerMetres = *metres;
    if (const auto kept = KeepObserverHeight(*metres); !kept.Ok())
        MessageBox(HWindow, ("The observer height could not be kept: " + kept.Error()).c_str(),
                   "Observer Height", MB_ICONERROR | MB_OK);
    if (Shading.shown) {
        WorkOutViewshed(ObserverRow, ObserverColumn);
        Redraw(RedrawTopoView);
    }
}

bool TMainWindow::ShowViewshedAt(double latitude, double longitudeWest) {
    const SheetPlacement sheet{SheetLatitude, SheetLongitude};
    const double row = sheet.RowOf(latitude);
    const double column = sheet.ColumnOf(longitudeWest);
    if (!OnSheet(row, column)) return false;
    Shading.picking = false;
    WorkOutViewshed(row, column);
    Redraw(RedrawTopoView);
    return true;
}

bool TMainWindow::PickViewshedObserver(int x, int y) {
    const auto at = MapSampleAt(*this, x, y);
    if (!at) return false;
    Shading.picking = false;
    WorkOutViewshed(at->row, at->column);
    Redraw(RedrawTopoView);
    return true;
}

void TMainWindow::FollowWithViewshed(int x, int y) {
    if (!MapSampleAt(*this, x, y)) return;
    Shading.followX = x;
    Shading.followY = y;
    if (Shading.followPosted) return;
    Shading.followPosted = PostMessage(HWindow, WM_FOLLOWPOINTER, 0, 0);
}

void TMainWindow::FollowPointer(TMessage&) {
    Shading.followPosted = false;
    const auto at = MapSampleAt(*this, Shading.followX, Shading.followY);
    if (!at || !Shading.Active()) return;
    Shading.picking = false;
    WorkOutViewshed(at->row, at->column);
    Redraw(RedrawTopoView);
}

void TMainWindow::WorkOutViewshed(double row, double column) {
    ReadObserverHeight();
    ViewshedRequest request;
    request.row = row;
    request.column = column;
    request.observerMetres = Shading.observerMetres;
    Shading.viewshed->Compute(ProgramGroundSurface(), SheetPlacement{SheetLatitude, SheetLongitude},
                              request);
    Shading.computedFor = ProgramElevationGrid().Generation();
    Shading.latitude = SheetLatitude - row / CellsPerDegree;
    Shading.longitudeWest = SheetLongitude - column / CellsPerDegree;
    Shading.shown = true;
    ++Shading.computations;
    ShownViewshed = Shading.viewshed.get();
    ObserverRow = row;
    ObserverColumn = column;
}

// Another sheet, or the same one read again: the observer keeps its place on the earth when it
// lies on the loaded sheet, else the viewshed goes.
void TMainWindow::KeepViewshedCurrent() {
    if (!Shading.shown || Shading.computedFor == ProgramElevationGrid().Generation()) return;
    const SheetPlacement sheet{SheetLatitude, SheetLongitude};
    const double row = sheet.RowOf(Shading.latitude);
    const double column = sheet.ColumnOf(Shading.longitudeWest);
    if (!OnSheet(row, column)) {
        Shading.shown = false;
        ShownViewshed = nullptr;
        return;
    }
    WorkOutViewshed(row, column);
}
