#include "import/Lattice.h"

#include <algorithm>

namespace orovia::import {

std::string LatticeFile::fileName() const {
    return std::to_string(north) + std::to_string(west) + ".dat";
}

const std::array<LatticeFile, 8>& AllLatticeFiles() {
    static const std::array<LatticeFile, 8> files{
        {{50, 125}, {50, 115}, {45, 125}, {45, 115}, {40, 125}, {40, 115}, {35, 125}, {35, 115}}};
    return files;
}

GeoBounds SampleBounds(const LatticeFile& file) {
    return {static_cast<double>(file.north), file.southLatitude(), static_cast<double>(file.west),
            file.eastLongitudeWest()};
}

GeoBounds LatticeBounds() {
    GeoBounds all = SampleBounds(AllLatticeFiles()[0]);
    for (const LatticeFile& file : AllLatticeFiles()) {
        const GeoBounds b = SampleBounds(file);
        all.north = std::max(all.north, b.north);
        all.south = std::min(all.south, b.south);
        all.west = std::max(all.west, b.west);
        all.east = std::min(all.east, b.east);
    }
    return all;
}

}  // namespace orovia::import
