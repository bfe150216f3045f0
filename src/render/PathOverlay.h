#pragma once
// The shown path drawn over the topographic map (main view or expanded), with the place the
// profile window marks, and draped over the 3D view's terrain at the heights of its profile. Drawn
// after the view itself, so that the view's own pixels stay as they are without a path.

#include "MainWindowState.h"
#include "ShownPath.h"
#include "gdi/Handles.h"

void DrawPathOnMap(HDC dc, const MainWindowState& state, const ShownPath& path);

// `verticalScale` is the one the view was drawn at, pixels per hundred feet.
void DrapePathOn3DView(HDC dc, const MainWindowState& state, const ShownPath& path,
                       float verticalScale);

// The line's colours: a bright core inside a dark edge, seen on every palette.
constexpr COLORREF PathCoreColor = 0x0000FFFF;
constexpr COLORREF PathEdgeColor = 0x00000000;
