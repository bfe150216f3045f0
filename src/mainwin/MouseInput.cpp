// The left mouse button on the main window: the compass and the option rows of the control
// panel, the topographic view, the locator map, and in the expanded map the legend and the cells.
// A press on the 3D view does nothing by itself; dragging from it turns the view.

#include <algorithm>
#include <memory>

#include "CommandIds.h"
#include "LocatorMap.h"
#include "MainWindow.h"
#include "dialogs/ColorEditDialog.h"
#include "mainwin/MapLoading.h"
#include "palette/Palettes.h"
#include "terrain/GridArithmetic.h"
#include "terrain/SheetChoice.h"
#include "win/classlib/Application.h"
#include "win/classlib/MessageBox.h"
#include "win/messaging/Messages.h"
#include "win/widgets/DeviceContext.h"

namespace {

constexpr int CompassTop = 305;  // presses below are the compass's, above the option rows'

struct Zone {
    int left, top, right, bottom;  // exclusive on every side
    bool Holds(int x, int y) const { return left < x && x < right && top < y && y < bottom; }
};

struct CompassButton {
    Zone zone;
    std::int16_t direction;
};

// Tested in this order: stop, north, east, south, west.
constexpr CompassButton CompassButtons[] = {
    {{36, 323, 52, 336}, DriftStopped}, {{40, 307, 50, 317}, DriftNorth},
    {{58, 325, 68, 335}, DriftEast},    {{40, 343, 50, 353}, DriftSouth},
    {{22, 325, 32, 335}, DriftWest},
};

struct OptionRow {
    int top, bottom;  // exclusive
    UINT command;
};

constexpr OptionRow OptionRows[] = {
    {67, 107, cmd::FocusDimensions}, {127, 147, cmd::ExaggerateVerticalScale},
    {167, 187, cmd::AddColors},      {187, 207, cmd::ShowCities},
    {207, 227, cmd::AutoScale},
};

// The legend's swatches, 15 pixels a band from 0 at the bottom to 23 at the top.
constexpr Zone LegendSwatch{50, 10, 80, 370};

}  // namespace

void TMainWindow::ButtonPressed(TMessage& msg) {
    const int x = msg.LParamLo();
    const int y = msg.LParamHi();
    if (Shading.picking && PickViewshedObserver(x, y)) return;
    if (Path.drawing && PathPress(x, y)) return;
    if (ExpandedTopo) {
        PressInExpandedMap(x, y);
    } else if (x < View3DRect.left) {
        PressInControlStrip(x, y);
    } else if (Expanded3D) {
        // The maps are hidden: a press where they last lay is a press on the 3D view.
        StartTurnDrag(x);
    } else if (x < TopoRect.right && y < TopoRect.bottom) {
        PressOnTopoView(x, y);
    } else if (x < LocatorRect.right && y < LocatorRect.bottom) {
        PressOnLocatorMap(x, y);
    } else if (y >= View3DRect.top && y < View3DRect.bottom) {
        StartTurnDrag(x);
    }
}

void TMainWindow::PressInControlStrip(int x, int y) {
    if (y > CompassTop) {
        for (const CompassButton& button : CompassButtons) {
            if (button.zone.Holds(x, y)) {
                SetDrift(button.direction);
                return;
            }
        }
        return;
    }
    for (const OptionRow& row : OptionRows) {
        // The rows act as their menu items do.
        if (row.top < y && y < row.bottom) {
            SendMessage(HWindow, WM_COMMAND, row.command, 0);
            return;
        }
    }
}

void TMainWindow::PressOnTopoView(int x, int y) {
    // The main view's panel has a fixed size.
    FocusColumn = Truncate16((x - TopoRect.left) * 600.0 / 275.0);
    FocusRow = Truncate16((y - TopoRect.top) * 300.0 / 125.0);
    Redraw(RedrawFocusFrame);
    UpdateFocusArea();
    Redraw(RedrawFocusFrame);
    Redraw(Redraw3DView);
}

void TMainWindow::PressOnLocatorMap(int x, int y) {
    const int px = x - LocatorRect.left;
    const int py = y - LocatorRect.top;
    const auto longitude = Truncate16(125.0 - px * 60.0 / 225.0);
    const auto latitude = Truncate16(50.0 - py * 25.0 / 125.0);
    const auto keepLoadedSheet = [this] {
        CandidateLatitude = SheetLatitude;
        CandidateLongitude = SheetLongitude;
    };
    if (ChooseSheet(latitude, longitude, CandidateLatitude, CandidateLongitude, Slots) == NoSheet) {
        keepLoadedSheet();
        return;
    }
    if (CandidateLatitude == SheetLatitude && CandidateLongitude == SheetLongitude) return;
    const auto showLocator = [this] {
        const HDC dc = GetDC(HWindow);
        DrawLocatorMap(dc, *this);
        ReleaseDC(HWindow, dc);
    };
    showLocator();  // with the proposed sheet's dotted frame
    if (MessageBox(HWindow, "Load new map?", "Change Map", MB_ICONQUESTION | MB_YESNO) != IDYES) {
        keepLoadedSheet();
        showLocator();
        return;
    }
    SheetLatitude = CandidateLatitude;
    SheetLongitude = CandidateLongitude;
    FocusColumn = 300;
    FocusRow = 150;
    Redraw(RedrawPanels);
    LoadMap(false, *this, HWindow, Overview.surface);
    Redraw(RedrawPanels);
    UpdateFocusArea();
    Redraw(RedrawTopoView);
    Redraw(Redraw3DView);
}

void TMainWindow::PressInExpandedMap(int x, int y) {
    if (LegendSwatch.Holds(x, y) && !ShadingOnlyMode) {
        const auto band = static_cast<std::int16_t>(23 - (y - LegendSwatch.top) / 15);
        COLORREF color = CurrentPalette[static_cast<std::size_t>(band)];
        auto editor = std::make_unique<TColorEditDialog>(this, &color);
        if (GetModule()->ExecDialog(std::move(editor)) == IDOK) SetBandColor(band, color);
        return;
    }
    const int width = TopoRect.right - TopoRect.left;
    const int height = TopoRect.bottom - TopoRect.top;
    if (width <= 0 || height <= 0) return;  // no map shows: no cell under the pointer
    if (CloseUpRow != 0 || CloseUpColumn != 0) Redraw(RedrawCellMarker);
    const int row = Truncate((y - TopoRect.top) * 300.0 / height);
    // A press in the strip beside the map lies left of it: the first column of cells, not a
    // column 0 that names no cell.
    const int column = std::max(Truncate((x - TopoRect.left) * 600.0 / width), 0);
    CloseUpRow = Wrap16((row / CellsPerDegree) * CellsPerDegree + CellsPerDegree);
    CloseUpColumn = Wrap16((column / CellsPerDegree) * CellsPerDegree + CellsPerDegree);
    FocusColumn = static_cast<std::int16_t>(CloseUpColumn - 30);
    FocusRow = static_cast<std::int16_t>(CloseUpRow - 30);
    UpdateFocusArea();
    Redraw(RedrawCellMarker);
}
