#pragma once
// The focus area in grid cells, from the focus centre and the focus width in miles, and the
// close-up cell that holds a grid position.

#include <functional>

#include "ViewState.h"

// Sets the focus centre's latitude and longitude from the centre given on entry, then the focus
// size and rectangle, pulled inside the grid (columns 0 to 599, rows 0 to 299) edge by edge,
// moving the centre with it. `clamped` is called once for each edge that had to be pulled in.
void UpdateFocusArea(ViewState& view, const std::function<void()>& clamped = {});

// The row or column just past the 1 x 1 degree cell holding a grid row or column (60 cells to a
// degree): 59 gives 60, 60 gives 120.
std::int16_t CellEndOf(std::int16_t gridPosition);
