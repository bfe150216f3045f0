#pragma once
// The topographic view: the overview image stretched into TopoRect, the samples hidden from an
// observer shaded over it when a viewshed is shown, with optional lines at every
// whole degree, the focus frame (main view) or the city labels and cell marker (expanded view),
// and a black frame. The focus frame and the cell marker are drawn by exclusive-or, so drawing
// either twice leaves the panel as it was.

#include "MainWindowState.h"
#include "gdi/Handles.h"
#include "win/messaging/WinTypes.h"

// `overview`: the overview image's surface. `window`: the main window, on whose own surface the
// expanded view draws its cell marker.
void DrawTopoView(HDC dc, const MainWindowState& state, HDC overview, HWND window);

// The focus area's outline on the main view's 275 x 125 panel.
void DrawFocusFrame(HDC dc, const MainWindowState& state);

// The close-up cell's outline on the expanded panel; off the panel when no cell is chosen.
void DrawCellMarker(HDC dc, const MainWindowState& state);
