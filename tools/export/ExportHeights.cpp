#include "ExportHeights.h"

#include <deque>

#include "import/ElevationCoding.h"

namespace orovia::exporting {

namespace {

float MetresOf(int hundredsOfFeet) {
    return static_cast<float>(import::MetresFromCode(static_cast<ElevationCode>(hundredsOfFeet)));
}

float HeightOf(ElevationCode code) {
    switch (code) {
        case LakeCode:
            return MetresOf(LakeElevation);
        case GreyCode:
            return MetresOf(GreyElevation);
        case SeaCode:
        case MarkerCode:
            return NoDataMetres;
        default:
            return MetresOf(code);
    }
}

// Markers take heights outward from the ground beside them, one ring of samples at a time, so a
// marker takes the height of the nearest ground along a path of markers; of ground samples
// equally near, the first in row order. Markers that no ground reaches stay without height.
void FillMarkers(const import::SampleGrid& grid, const std::vector<ElevationCode>& codes,
                 std::vector<float>& metres) {
    std::vector<unsigned char> waiting(codes.size());
    std::deque<std::size_t> reached;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        waiting[i] = codes[i] == MarkerCode;
        if (codes[i] != MarkerCode && codes[i] != SeaCode) reached.push_back(i);
    }
    while (!reached.empty()) {
        const std::size_t from = reached.front();
        reached.pop_front();
        const import::SampleSides sides = import::SidesOf(grid, from);
        for (int k = 0; k < sides.count; ++k) {
            const std::size_t to = sides.at[k];
            if (!waiting[to]) continue;
            waiting[to] = 0;
            metres[to] = metres[from];
            reached.push_back(to);
        }
    }
}

}  // namespace

std::vector<float> ExportHeights(const import::SampleGrid& grid,
                                 const std::vector<ElevationCode>& codes) {
    std::vector<float> metres(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        metres[i] = HeightOf(codes[i]);
    FillMarkers(grid, codes, metres);
    return metres;
}

}  // namespace orovia::exporting
