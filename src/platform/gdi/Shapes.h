#pragma once
// Rectangles, ellipses, polygons, lines and pixels, in the selected pen and brush (see Gdi.h).

#include <cstdint>

#include "GdiConstants.h"
#include "GdiTypes.h"
#include "Handles.h"

// Shapes.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);
bool Polygon(HDC dc, const POINT* points, int count);
bool Polyline(HDC dc, const POINT* points, int count);
std::uint32_t MoveTo(HDC dc, int x, int y);  // previous position, x in the low word
bool LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);  // CLR_INVALID outside the clip
COLORREF GetPixel(HDC dc, int x, int y);                  // CLR_INVALID outside the clip
