#pragma once
// The colours the tests look for, as COLORREF values (0x00BBGGRR): one name for each value,
// written out here rather than taken from the program's own tables, so that a test compares the
// program's pixels with an independent reading.

#include "gdi/GdiTypes.h"

namespace colors {

constexpr COLORREF Black = 0x00000000;
constexpr COLORREF White = 0x00FFFFFF;
constexpr COLORREF LightGrey = 0x00C0C0C0;
constexpr COLORREF MidGrey = 0x00808080;
constexpr COLORREF Red = 0x000000FF;
constexpr COLORREF DarkRed = 0x00000080;
constexpr COLORREF Green = 0x0000FF00;
constexpr COLORREF Blue = 0x00FF0000;
constexpr COLORREF DarkBlue = 0x00800000;  // the program's water

}  // namespace colors
