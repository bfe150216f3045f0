#include "ExportShade.h"

#include <cmath>

#include "ExportHeights.h"
#include "terrain/Hillshade.h"

namespace orovia::exporting {

std::vector<std::uint8_t> ExportShade(const import::SampleGrid& grid,
                                      const std::vector<ElevationCode>& codes,
                                      const std::vector<float>& metres) {
    std::vector<float> heights(metres.size());
    for (std::size_t i = 0; i < metres.size(); ++i) {
        if (codes[i] == SeaCode)
            heights[i] = 0.0f;
        else
            heights[i] = metres[i] == NoDataMetres ? std::nanf("") : metres[i];
    }
    std::vector<std::uint8_t> shade(metres.size());
    ShadeHeights(heights.data(),
                 ShadeLattice{grid.rows, grid.columns, double(grid.north), MetresPerMinute},
                 shade.data());
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i] == SeaCode) shade[i] = NoShade;
        if (codes[i] == LakeCode) shade[i] = FlatShade;
    }
    return shade;
}

}  // namespace orovia::exporting
