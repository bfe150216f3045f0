#pragma once
// The fixed colours the program draws with besides the palettes' elevation colours: panel
// surfaces, frames, texts, sheet frames. COLORREF values, 0x00BBGGRR.

#include "gdi/GdiTypes.h"

constexpr COLORREF Black = 0x00000000;
constexpr COLORREF White = 0x00FFFFFF;
constexpr COLORREF LightGrey = 0x00C0C0C0;  // panel surfaces
constexpr COLORREF MidGrey = 0x00808080;    // shadow edges, grey ground
constexpr COLORREF DarkRed = 0x00000080;    // values, active options, status texts
constexpr COLORREF Red = 0x000000FF;        // sheet frames on the locator map
