#pragma once
// The picture of a close-up window: the cell's 60 x 60 samples at 5 pixels each from the top-left
// corner, as coloured squares on a black grid or as 60 stacked profiles on grey, and in colour
// mode optionally white lines every 10 minutes with their labels.

#include "CloseUpState.h"
#include "gdi/Handles.h"

// Draws the whole picture, or with `markingsOnly` nothing but the markings (and those only in
// colour mode with ShowMarkings set). Reads the grid with substitution, so the carry value (and
// in shading-only mode the previous shaded code) ends at the last sample read.
void DrawCloseUp(const CloseUpState& window, HDC dc, bool markingsOnly);
