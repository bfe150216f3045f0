#pragma once
// The fixed lattice of map files: 5 x 10 degree files, 600 x 300 samples one arc-minute apart.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "terrain/ElevationCode.h"
#include "terrain/GridArithmetic.h"

namespace orovia::import {

// A lattice file, named by its north-west corner. Sample (row r, column c) lies at latitude
// north - r/60 and longitude west - c/60 (degrees west).
struct LatticeFile {
    int north = 0;  // degrees N
    int west = 0;   // degrees W

    std::string FileName() const;  // "%d%d.dat"
    double SampleLatitude(int row) const { return north - row / double{CellsPerDegree}; }
    double SampleLongitudeWest(int column) const { return west - column / double{CellsPerDegree}; }
    // Degrees spanned by the samples themselves (the last row and column are one step short).
    double SouthLatitude() const { return north - (GridRows - 1) / double{CellsPerDegree}; }
    double EastLongitudeWest() const { return west - (GridColumns - 1) / double{CellsPerDegree}; }
    bool operator==(const LatticeFile&) const = default;
};

// The eight files the viewer can ask for, covering 30-50 N and 105-125 W, north-west first.
const std::array<LatticeFile, 8>& AllLatticeFiles();

// Bounds of an area in degrees, longitudes in degrees west (so west >= east).
struct GeoBounds {
    double north = 0, south = 0, west = 0, east = 0;

    bool IsEmpty() const { return north <= south || west <= east; }
    bool Intersects(const GeoBounds& other) const {
        return !IsEmpty() && !other.IsEmpty() && south <= other.north && other.south <= north &&
               east <= other.west && other.east <= west;
    }
};

GeoBounds SampleBounds(const LatticeFile& file);

// A block of samples one arc-minute apart, such as one lattice file or several side by side:
// sample (row r, column c) lies at latitude north - r/60 and longitude west - c/60 (degrees west).
struct SampleGrid {
    int north = 0;  // degrees N
    int west = 0;   // degrees W
    int rows = 0, columns = 0;

    double SampleLatitude(int row) const { return north - row / double{CellsPerDegree}; }
    double SampleLongitudeWest(int column) const { return west - column / double{CellsPerDegree}; }
    std::size_t Size() const { return static_cast<std::size_t>(rows) * columns; }
    std::size_t Index(int row, int column) const {
        return static_cast<std::size_t>(row) * columns + column;
    }
    bool Contains(int row, int column) const {
        return row >= 0 && row < rows && column >= 0 && column < columns;
    }
    GeoBounds Bounds() const {
        return {static_cast<double>(north), SampleLatitude(rows - 1), static_cast<double>(west),
                SampleLongitudeWest(columns - 1)};
    }
};

// The samples beside sample `i` of a grid (above, below, left, right), fewer at its edges.
struct SampleSides {
    int count = 0;
    std::size_t at[4] = {};
};
SampleSides SidesOf(const SampleGrid& grid, std::size_t i);

SampleGrid GridOf(const LatticeFile& file);
// The smallest grid that holds every file of `files` (which must not be empty).
SampleGrid GridAround(const std::vector<LatticeFile>& files);
// The bounds of every sample of every lattice file.
GeoBounds LatticeBounds();

}  // namespace orovia::import
