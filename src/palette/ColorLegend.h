#pragma once
// The colour legend the control strip shows in the expanded topographic view: 24 swatches of the
// current palette from index 0 at the bottom (y 355 to 370) to 23 at the top (y 10 to 25), with 23
// labels of the band edges in feet; in shading-only mode the strip's plain texture instead.

#include <cstdint>

#include "gdi/Handles.h"

// `clientHeight`: the main window's client height, the bottom of the shading-only texture.
void DrawColorLegend(HDC dc, std::int16_t clientHeight);
