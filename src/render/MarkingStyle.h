#pragma once
// The latitude/longitude markings of the maps and the close-ups: white lines of width 1, labels
// white on black in a 12-pixel font, placed by their base line.

#include <functional>

#include "gdi/Handles.h"

// Selects that style on `dc` in the font `face`, runs `draw`, then restores the previous pen and
// font, sets the alignment back to left and top, and deletes what it made.
void DrawInMarkingStyle(HDC dc, const char* face, const std::function<void()>& draw);
