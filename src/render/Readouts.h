#pragma once
// The texts of the control panel: the latitude/longitude readout, the focus, scale and option
// readouts, and the two status lines through which long operations say what they are doing. And
// the box routine the whole program draws its frames and clears with.

#include <cstdint>

#include "MainWindowState.h"
#include "gdi/Handles.h"

// A rectangle with a 1-pixel frame of `frame` and a solid fill of `fill`; a fill of 0 means
// hollow, so a black fill is not possible.
void DrawBox(HDC dc, COLORREF frame, COLORREF fill, int left, int top, int right, int bottom);
void DrawBox(HDC dc, COLORREF frame, COLORREF fill, const Rect16& box);

// " 47.5 " and "120.0 " style values of the focus centre, beside "lat." and "long.".
void DrawLatLongReadout(HDC dc, const MainWindowState& state);

// Focus width, exaggeration, and the three option rows in dark red when on.
void DrawFocusReadout(HDC dc, const MainWindowState& state);

// Clears both status lines and writes the two texts.
void ShowStatus(HDC dc, const char* firstLine, const char* secondLine);
