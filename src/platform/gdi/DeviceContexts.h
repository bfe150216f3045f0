#pragma once
// Memory device contexts, the bitmaps they draw on, and their drawing state (see Gdi.h).

#include "GdiConstants.h"
#include "GdiTypes.h"
#include "Handles.h"

// Device contexts and bitmaps.
HDC CreateCompatibleDC(HDC dc);  // dc may be null; starts with a 1 x 1 bitmap selected
bool DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);  // black pixels

// State; each returns the previous value (0 on a bad handle).
int SetROP2(HDC dc, int mode);
int SetBkMode(HDC dc, int mode);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
unsigned SetTextAlign(HDC dc, unsigned align);
