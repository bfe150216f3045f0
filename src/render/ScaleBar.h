#pragma once
// The expanded map's scale bar: a length in miles above one in kilometres, each a round number
// of its unit, measured east-west at the map's middle latitude, in a white box at the map's
// bottom-left corner.

#include "MainWindowState.h"
#include "gdi/Handles.h"

void DrawScaleBar(HDC dc, const MainWindowState& state);

// The longest round length (1, 2 or 5 times a power of ten) of at most `most` units.
int RoundLengthWithin(double most);
