#pragma once
// The control strip down the window's left: its background, the control panel picture and the
// drift compass buttons.

#include <cstdint>

#include "gdi/Handles.h"

// The strip's dotted texture down the left 91 pixels, to the client area's bottom.
void DrawStripTexture(HDC dc, std::int16_t clientHeight);

// The control panel picture (bitmap 102) at the strip's top left, with the sunken boxes the
// readouts stand in and the compass letters.
void DrawPanelPicture(HDC dc);

// The compass: the diamond, and raised or sunken triangles and stop button; the button of
// `driftDirection` (4: stop) is the sunken one.
void DrawControlPanel(HDC dc, std::int16_t driftDirection);
