#pragma once
// The palette's colours lit by the hillshade of the loaded sheet, for the map and the 3D view.

#include <cstdint>

#include "MainWindowState.h"
#include "gdi/GdiTypes.h"

// `color` lit by `shade` (1..255; 0, no shade, leaves it).
COLORREF LitColor(COLORREF color, std::uint8_t shade, ReliefBlend blend);

// The shade of each sample of the loaded sheet (GridSamples, row by row) when the hillshade is
// on and the colours are a palette's; null when nothing is to be lit (off, or shading only).
const std::uint8_t* ReliefShade(const MainWindowState& state);

// The colour of a sample at (row, column) lit by `shade`; water and samples off the grid keep
// their colour.
COLORREF LitSample(COLORREF color, const std::uint8_t* shade, int row, int column,
                   ReliefBlend blend);
