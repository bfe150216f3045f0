// Screen composition: what the paint operation draws in each display mode, and the redraw
// dispatcher through which every other part asks for one group of panels at once.

#include "LookMark.h"
#include "MainWindow.h"
#include "ScreenComposition.h"
#include "palette/ColorLegend.h"
#include "render/PerspectiveView.h"
#include "render/Readouts.h"
#include "render/TopoView.h"
#include "win/DeviceContext.h"

void TMainWindow::Paint(HDC dc, PAINTSTRUCT&) {
    KeepViewshedCurrent();
    Redraw(RedrawControlStrip);
    if (Expanded3D) {
        Redraw(Redraw3DView);
    } else if (ExpandedTopo) {
        Redraw(RedrawTopoView);
    } else {
        DrawPanelPicture(dc);
        DrawLatLongReadout(dc, *this);
        DrawFocusReadout(dc, *this);
        DrawControlPanel(dc, DriftDirection);
        DrawLookMark(dc, LookDirection);
        ClearPanels(dc, *this);
        DrawLocatorMap(dc, *this);
        DrawTopoView(dc, *this, Overview.surface, HWindow);
        Draw3DView(dc, *this);
    }
}

void TMainWindow::Redraw(std::int16_t code) {
    const HDC dc = GetDC(HWindow);
    DrawGroup(dc, code);
    ReleaseDC(HWindow, dc);
}

void TMainWindow::DrawGroup(HDC dc, std::int16_t code) {
    switch (code) {
        case RedrawPanels:
            ClearPanels(dc, *this);
            DrawLocatorMap(dc, *this);
            break;
        case RedrawTopoView:
            KeepViewshedCurrent();
            if (!Expanded3D) DrawTopoView(dc, *this, Overview.surface, HWindow);
            break;
        case Redraw3DView:
            if (!ExpandedTopo) {
                DrawLatLongReadout(dc, *this);
                DrawFocusReadout(dc, *this);
                Draw3DView(dc, *this);
            }
            break;
        case RedrawControlStrip:
            DrawStripTexture(dc, ClientHeight);
            if (ExpandedTopo) {
                DrawColorLegend(dc, ClientHeight);
            } else {
                DrawPanelPicture(dc);
                DrawLatLongReadout(dc, *this);
                DrawFocusReadout(dc, *this);
                DrawControlPanel(dc, DriftDirection);
                DrawLookMark(dc, LookDirection);
            }
            break;
        case RedrawFocusFrame:
            if (!Expanded3D && !ExpandedTopo) DrawFocusFrame(dc, *this);
            break;
        case RedrawCellMarker:
            if (ExpandedTopo && !Expanded3D) DrawCellMarker(dc, *this);
            break;
        default:
            break;
    }
}
