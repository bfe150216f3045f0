#pragma once
// The heights written for the samples of a grid of map codes.

#include <vector>

#include "import/Lattice.h"
#include "terrain/ElevationCode.h"

namespace orovia::exporting {

// Written where there is no ground: the sea, the area of a missing map file, and markers with
// no land beside them.
constexpr float NoDataMetres = -32768;

// Metres above sea level for each code of `codes` (row by row over `grid`): an elevation is the
// height its code stands for, the lake its surface at 4,200 feet, a grey sample what it reads as
// in the viewer, the sea NoDataMetres. A marker has no height of its own and takes that of a
// sample beside it, nearest land first, so that a border drawn into the grid leaves neither a
// wall nor a hole.
std::vector<float> ExportHeights(const import::SampleGrid& grid,
                                 const std::vector<ElevationCode>& codes);

}  // namespace orovia::exporting
