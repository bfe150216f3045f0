#pragma once
// Drawing surfaces of windows. Every window keeps its client area as a bitmap: a DC from GetDC
// draws on it at once, and the window shows the result when the DC is released. GetDC of the
// null handle gives a DC on the screen (a stand-in bitmap of the screen's size).

#include "gdi/Bitmap.h"
#include "gdi/Handles.h"
#include "win/messaging/WinTypes.h"

HDC GetDC(HWND window);
// Frees a DC from GetDC and shows what was drawn. Returns 1, or 0 when `dc` was not from GetDC.
int ReleaseDC(HWND window, HDC dc);

namespace win {
// The bitmap that stands in for the screen, on which DCs of the null window draw.
gdi::Bitmap& ScreenStandIn();
}  // namespace win
