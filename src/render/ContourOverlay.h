#pragma once
// The contour lines on the topographic map: every line of the chosen interval drawn over the
// stretched overview, every fifth level heavier, and in the expanded map the heavier ones
// labelled with their height in feet where a label has room.

#include "MainWindowState.h"
#include "gdi/Handles.h"

// Nothing when ContourFeet is 0.
void DrawContours(HDC dc, const MainWindowState& state);
