#pragma once
// The hillshade of the exported heights, sample by sample, as the viewer shades its map.

#include <cstdint>
#include <vector>

#include "import/Lattice.h"
#include "terrain/ElevationCode.h"

namespace orovia::exporting {

// The shade (1..255) of each sample of `metres` (ExportHeights over `grid`, from `codes`): the
// land beside the sea sees it at sea level, the lake is level water; the sea and samples without
// a height have none (0).
std::vector<std::uint8_t> ExportShade(const import::SampleGrid& grid,
                                      const std::vector<ElevationCode>& codes,
                                      const std::vector<float>& metres);

}  // namespace orovia::exporting
