#pragma once
// Cities (a dot and a name) and labels (a name) of the city table over the terrain: on the
// expanded topographic view every entry on the sheet, otherwise the entries inside the focus area
// standing on the 3D view at their own elevation.

#include "MainWindowState.h"
#include "gdi/Handles.h"

// Reads VerticalScale as the 3D view that calls it left it.
void DrawCityLabels(HDC dc, const MainWindowState& state);
