#pragma once
// Bringing a newly accepted sheet into the program: a notice to the user, the sheet's map files
// into the grid, the city table afresh, and the overview image repainted. The callers redraw the
// views afterwards.

#include "gdi/Handles.h"
#include "render/MainWindowState.h"
#include "win/messaging/WinTypes.h"

// At start-up the notice is the start-up picture; later it is a "reading in new map..." box in
// the expanded topographic view, or boxed panels and status lines in the other modes. `window`
// is the main window (the surface drawn on and the owner of the city file's error message);
// `overview` the overview image's surface. Shows the wait cursor meanwhile.
void LoadMap(bool atStartUp, const MainWindowState& state, HWND window, HDC overview);

// The start-up picture: three white lines on a 240 x 160 banner of darkening grey bands with
// black peaks, at (170, 100) of the window's surface.
void DrawSplash(HWND window, const char* first, const char* second, const char* third);
