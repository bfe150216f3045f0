#pragma once
// The 3D view: the focus area seen from the side opposite the way it looks (from the south at
// first) as rows of terrain profiles on a fixed trapezoid, drawn back to front on an off-screen
// surface 1.25 times as wide as the panel and copied into View3DRect in one block transfer.

#include "MainWindowState.h"
#include "gdi/Handles.h"

// Returns the vertical scale it drew at (pixels per hundred feet), for what is drawn over the
// view after it; with auto-scale on sets the exaggeration and redraws the focus readout; unless
// drifting shows the wait cursor and the "updating" status lines meanwhile. A panel or focus area
// of no width or height draws nothing and returns 0.
float Draw3DView(HDC dc, MainWindowState& state);
