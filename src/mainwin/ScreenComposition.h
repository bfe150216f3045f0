#pragma once
// What the control strip and the locator map draw with, and the clearing of the panels.

#include "gdi/Handles.h"
#include "render/MainWindowState.h"

// Copies a block of `width` x `height` pixels from the top left of a resource bitmap to (x, y);
// past the picture's edges the surface keeps its pixels.
void CopyResourcePicture(HDC dc, int bitmapId, int x, int y, int width, int height);

// White boxes with black frames over the display area and each panel.
void ClearPanels(HDC dc, const MainWindowState& state);
