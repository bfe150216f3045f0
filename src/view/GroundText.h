#pragma once
// What the pointer readout says of one sample of the loaded sheet: where it lies, in whole
// degrees and minutes north and west (the sample's north-west corner: samples lie one minute
// apart from the sheet's origin), and how high the ground stands there, in feet and metres, or
// that it is sea or lake.

#include <cstdint>
#include <string>

#include "terrain/ElevationCode.h"

// Two lines, for instance "46°52' N  121°46' W" and "14,400 ft  4,389 m"; Latin-1 (the degree
// sign is one byte, as the program's texts are). A marker has no height of its own: its line is
// left out.
std::string GroundText(std::int16_t sheetLatitude, std::int16_t sheetLongitude, int row, int column,
                       ElevationCode code);
