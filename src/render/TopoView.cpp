#include "TopoView.h"

#include <cstdio>
#include <string_view>

#include "CityLabels.h"
#include "ContourOverlay.h"
#include "MarkingStyle.h"
#include "Readouts.h"
#include "ScaleBar.h"
#include "ViewshedShade.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "terrain/GridArithmetic.h"
#include "win/widgets/DeviceContext.h"

namespace {

constexpr int OverviewShown = 300;  // pixels of the overview image in use, each side

// The main-view panel's fixed scale, whatever TopoRect holds: 275 pixels for 600 columns and
// 125 pixels for 300 rows.
constexpr double FocusColumnScale = 0.4583333333333333;
constexpr double FocusRowScale = 0.4166666666666667;

void WriteLabel(HDC dc, int x, int y, const char* format, int value) {
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    TextOut(dc, x, y, std::string_view(text));
}

// A line at each whole degree of longitude inside the sheet; the position is stepped in single
// precision, so rounding can add a tenth line on the panel's last column, under the frame.
void DrawLongitudeLines(HDC dc, const MainWindowState& state) {
    const Rect16& t = state.TopoRect;
    const float step = static_cast<float>((t.right - t.left) / 10.0);
    float x = static_cast<float>(t.left + static_cast<double>(step));
    for (int i = 1; static_cast<float>(t.right) > x; ++i) {
        MoveTo(dc, Truncate(x), t.top);
        LineTo(dc, Truncate(x), t.bottom);
        if (state.ExpandedTopo)
            WriteLabel(dc, Truncate(x + 4.0), t.top + 16, "%3d", state.SheetLongitude - i);
        x = static_cast<float>(static_cast<double>(x) + step);
    }
}

void DrawLatitudeLines(HDC dc, const MainWindowState& state) {
    const Rect16& t = state.TopoRect;
    const float step = static_cast<float>((t.bottom - t.top) / 5.0);
    float y = static_cast<float>(t.top + static_cast<double>(step));
    for (int i = 1; static_cast<float>(t.bottom) > y; ++i) {
        MoveTo(dc, t.left, Truncate(y));
        LineTo(dc, t.right, Truncate(y));
        if (state.ExpandedTopo)
            WriteLabel(dc, t.right - 15, Truncate(y + 16.0), "%2d", state.SheetLatitude - i);
        y = static_cast<float>(static_cast<double>(y) + step);
    }
}

// White lines at every whole degree; in the expanded view each carries its degree, white on
// black, with its base line 16 pixels below the panel's top (longitude) or its line (latitude).
void DrawMarkings(HDC dc, const MainWindowState& state) {
    DrawInMarkingStyle(dc, "System", [&] {
        DrawLongitudeLines(dc, state);
        DrawLatitudeLines(dc, state);
    });
}

// A white outline by exclusive-or, so that a second call erases it; the drawing mode is put back.
void DrawXorOutline(HDC dc, int penWidth, int left, int top, int right, int bottom) {
    const int oldMode = SetROP2(dc, R2_XORPEN);
    const HPEN pen = CreatePen(PS_SOLID, penWidth, White);
    const HPEN oldPen = SelectObject(dc, pen);
    const HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    SelectObject(dc, oldBrush);
    SetROP2(dc, oldMode);
}

// The cell marker goes on a surface of the window itself, not on the one being painted.
void DrawCellMarkerOnWindow(HWND window, const MainWindowState& state) {
    const HDC windowDc = GetDC(window);
    if (!windowDc) return;
    DrawCellMarker(windowDc, state);
    ReleaseDC(window, windowDc);
}

}  // namespace

void DrawTopoView(HDC dc, const MainWindowState& state, HDC overview, HWND window) {
    const Rect16& t = state.TopoRect;
    StretchBlt(dc, t.left, t.top, t.right - t.left, t.bottom - t.top, overview, 0, 0, OverviewShown,
               OverviewShown, SRCCOPY);
    if (state.ShownViewshed)
        ShadeHiddenGround(dc, t, *state.ShownViewshed, state.ObserverRow, state.ObserverColumn);
    DrawContours(dc, state);
    if (state.ShowMarkings) DrawMarkings(dc, state);
    if (!state.ExpandedTopo) {
        DrawFocusFrame(dc, state);
    } else {
        if (state.ShowCities) DrawCityLabelsOnMap(dc, state);
        if (state.ShowHillshade || state.ContourFeet) DrawScaleBar(dc, state);
        DrawCellMarkerOnWindow(window, state);
    }
    DrawBox(dc, Black, 0, t);
}

void DrawFocusFrame(HDC dc, const MainWindowState& state) {
    const Rect16& t = state.TopoRect;
    const Rect16& focus = state.FocusRect;
    const int x = Truncate(t.left + focus.left * FocusColumnScale + 1.0);
    const int y = Truncate(t.top + focus.top * FocusRowScale);
    const int w = Truncate(state.FocusWidthCells * FocusColumnScale);
    const int h = Truncate(state.FocusHeightCells * FocusRowScale);
    DrawXorOutline(dc, 2, x, y, x + w, y + h);
}

void DrawCellMarker(HDC dc, const MainWindowState& state) {
    const Rect16& t = state.TopoRect;
    // Pixels per grid column and per grid row, held in single precision.
    const double a = static_cast<float>((t.right - t.left) / 600.0);
    const double b = static_cast<float>((t.bottom - t.top) / 300.0);
    // The stored row and column lie just past the cell: its north-west corner is one cell back.
    // A close-up cell is one degree each side.
    const int x = Truncate((state.CloseUpColumn - CellsPerDegree) * a + t.left);
    const int y = Truncate((state.CloseUpRow - CellsPerDegree) * b + t.top);
    const int w = Truncate(a * CellsPerDegree);
    const int h = Truncate(b * CellsPerDegree);
    DrawXorOutline(dc, 1, x, y, x + w, y + h);
}
