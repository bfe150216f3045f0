/*
 * Works out names, bounds and sample grids from the north-west corners of the map files. The fixed
 * table of eight corners feeds LatticeBounds, while the grid functions turn one file or several
 * into a SampleGrid whose row-major indices SidesOf walks.
 */
#include "import/Lattice.h"

#include <algorithm>

namespace orovia::import {

std::string LatticeFile::FileName() const {
    // Whole degrees are joined without a separator, so the corner 50 N, 125 W gives "50125.dat".
    return std::to_string(north) + std::to_string(west) + ".dat";
}

const std::array<LatticeFile, 8>& AllLatticeFiles() {
    static const std::array<LatticeFile, 8> files{
        {{50, 125}, {50, 115}, {45, 125}, {45, 115}, {40, 125}, {40, 115}, {35, 125}, {35, 115}}};
    return files;
}

GeoBounds SampleBounds(const LatticeFile& file) {
    return {static_cast<double>(file.north), file.SouthLatitude(), static_cast<double>(file.west),
            file.EastLongitudeWest()};
}

SampleSides SidesOf(const SampleGrid& grid, std::size_t i) {
    const int row = static_cast<int>(i / grid.columns);
    const int column = static_cast<int>(i % grid.columns);
    SampleSides sides;
    // A corner sample has two sides and an edge sample three; slots of `at` from `count` on stay
    // 0, which is also a valid index, so read no further than `count`.
    for (const auto& [r, c] :
         {std::pair{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}})
        if (grid.Contains(r, c)) sides.at[sides.count++] = grid.Index(r, c);
    return sides;
}

SampleGrid GridOf(const LatticeFile& file) {
    return {file.north, file.west, GridRows, GridColumns};
}

SampleGrid GridAround(const std::vector<LatticeFile>& files) {
    constexpr int DegreesTall = GridRows / CellsPerDegree,
                  DegreesWide = GridColumns / CellsPerDegree;
    int north = files.front().north, south = north - DegreesTall;
    int west = files.front().west, east = west - DegreesWide;
    for (const LatticeFile& file : files) {
        north = std::max(north, file.north), south = std::min(south, file.north - DegreesTall);
        west = std::max(west, file.west), east = std::min(east, file.west - DegreesWide);
    }
    // Files at {50, 125} and {45, 115} span 50 to 40 N and 125 to 105 W: 600 rows by 1200 columns,
    // including the two corners neither file covers.
    return {north, west, (north - south) * CellsPerDegree, (west - east) * CellsPerDegree};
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
