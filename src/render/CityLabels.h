#pragma once
// Cities (a dot and a name) and labels (a name) of the city table over the terrain: on the
// expanded topographic view every entry on the sheet, otherwise the entries inside the focus area
// standing on the 3D view at their own elevation.

#include "MainWindowState.h"
#include "gdi/Handles.h"

// Every entry on the sheet, over the expanded topographic view.
void DrawCityLabelsOnMap(HDC dc, const MainWindowState& state);

// The entries inside the focus area over the 3D view, raised `verticalScale` pixels per hundred
// feet of their ground as the view itself was drawn.
void DrawCityLabelsOn3DView(HDC dc, const MainWindowState& state, float verticalScale);
