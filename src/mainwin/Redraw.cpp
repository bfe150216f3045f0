// Screen composition: what the paint operation draws in each display mode, and the redraw
// dispatcher through which every other part asks for one group of panels at once.

#include "ControlStrip.h"
#include "LocatorMap.h"
#include "LookMark.h"
#include "MainWindow.h"
#include "ScreenComposition.h"
#include "palette/ColorLegend.h"
#include "render/PathOverlay.h"
#include "render/PerspectiveView.h"
#include "render/Readouts.h"
#include "render/TopoView.h"
#include "win/widgets/DeviceContext.h"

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
        DrawLookMark(dc, LookDirection, LookTurn);
        ClearPanels(dc, *this);
        DrawLocatorMap(dc, *this);
        DrawTopoView(dc, *this, Overview.surface, HWindow);
        DrawPathOnMap(dc, *this, Path);
        const float verticalScale = Draw3DView(dc, *this);
        DrapePathOn3DView(dc, *this, Path, verticalScale);
    }
}

// Draws at once instead of invalidating, so the change is on screen when the call returns. The DC
// is held only for the one group.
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
            if (!Expanded3D) {
                DrawTopoView(dc, *this, Overview.surface, HWindow);
                DrawPathOnMap(dc, *this, Path);
            }
            break;
        case Redraw3DView:
            if (!ExpandedTopo) {
                DrawLatLongReadout(dc, *this);
                DrawFocusReadout(dc, *this);
                const float verticalScale = Draw3DView(dc, *this);
                DrapePathOn3DView(dc, *this, Path, verticalScale);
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
                DrawLookMark(dc, LookDirection, LookTurn);
            }
            break;
        case RedrawFocusFrame:
            if (Expanded3D || ExpandedTopo) break;
            // Exclusive-or over the path's line would leave marks where the two cross: with a
            // path the map is drawn again whole, its frame where the focus is now.
            if (Path.IsEmpty()) {
                DrawFocusFrame(dc, *this);
            } else {
                DrawTopoView(dc, *this, Overview.surface, HWindow);
                DrawPathOnMap(dc, *this, Path);
            }
            break;
        case RedrawCellMarker:
            if (ExpandedTopo && !Expanded3D) DrawCellMarker(dc, *this);
            break;
        default:
            break;
    }
}
