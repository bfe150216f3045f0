#pragma once
// The colour of an elevation code: in palette mode the current palette's entry for the code's
// band; in shading-only mode one of three greys by whether the code rises, falls or stays level
// against the code coloured just before it. Water and the special codes have fixed colours.

#include <cstdint>

#include "gdi/GdiTypes.h"

constexpr COLORREF WaterColor = 0x00800000;  // dark blue

// The palette index of a code: 0..23 for 1 to 252, 254 and 255 (and for the larger values a
// carried elevation can take); -1 for 0 and negative codes; 44 for GreyCode (neither -1 nor 44 is
// a palette index).
std::int16_t ElevationBand(std::int16_t code);

// Reads ShadingOnlyMode and CurrentPalette; in shading-only mode compares the code with, and then
// remembers it as, the previous code. Negative codes (from a negative carry value) are coloured
// as 1 in palette mode.
COLORREF ElevationColor(std::int16_t code);

// The code last coloured in shading-only mode (0 at start).
std::int16_t ShadingPrevious();
// Back to 0, as at program start (tests).
void ResetShadingPrevious();
