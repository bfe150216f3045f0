#pragma once
// What the main window draws besides the views and the readouts: the control strip's background
// and the control panel picture, the drift compass buttons, the locator map with its sheet
// frames, and the clearing of the panels.

#include <cstdint>

#include "gdi/Handles.h"
#include "render/MainWindowState.h"

// The strip's dotted texture down the left 91 pixels, to the client area's bottom.
void DrawStripTexture(HDC dc, std::int16_t clientHeight);

// The control panel picture (bitmap 102) at the strip's top left, with the sunken boxes the
// readouts stand in and the compass letters.
void DrawPanelPicture(HDC dc);

// The compass: the diamond, and raised or sunken triangles and stop button; the button of
// `driftDirection` (4: stop) is the sunken one.
void DrawControlPanel(HDC dc, std::int16_t driftDirection);

// The locator map (bitmap 101) with the loaded sheet's frame in solid red and, when it differs,
// the candidate sheet's in dotted red.
void DrawLocatorMap(HDC dc, const MainWindowState& state);

// Copies a block of `width` x `height` pixels from the top left of a resource bitmap to (x, y);
// past the picture's edges the surface keeps its pixels.
void CopyResourcePicture(HDC dc, int bitmapId, int x, int y, int width, int height);

// White boxes with black frames over the display area and each panel.
void ClearPanels(HDC dc, const MainWindowState& state);
