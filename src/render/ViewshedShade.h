#pragma once
// What cannot be seen from the observer, shaded on the topographic map: every pixel of the map
// whose sample the viewshed leaves hidden is darkened to a third of its colour, so the ground
// still shows its elevation colour, dimmed. Drawn over the map picture and under anything drawn
// on it afterwards; the observer's place is marked with a small white cross.

#include "gdi/Handles.h"
#include "terrain/Viewshed.h"
#include "view/Rect16.h"

// Shades the hidden samples on the map filling `map` (the whole sheet, 600 x 300 samples).
// `observerRow` and `observerColumn` place the cross (fractional samples).
void ShadeHiddenGround(HDC dc, const Rect16& map, const Viewshed& viewshed, double observerRow,
                       double observerColumn);

// The colour a hidden pixel is shaded to.
COLORREF ShadedColor(COLORREF color);
