#pragma once
// The loaded sheet as a continuous surface of ground heights, for the analyses that read heights
// between samples (paths, sight lines, shading, turned views). Each sample stands for the ground
// its code means: an elevation its hundreds of feet, the lake its surface, the sea 0, a grey
// sample what it reads as; a marker has no height of its own and takes that of the nearest
// sample beside it that is not one. Between samples the height is the bilinear mix of the four
// around the point.

#include <cstdint>
#include <vector>

#include "ElevationGrid.h"

class GroundSurface {
public:
    // Flat ground at sea level.
    GroundSurface();
    explicit GroundSurface(const ElevationGrid& grid);

    // Feet at a sample; a position outside the grid takes the nearest sample on its edge.
    float FeetAt(int row, int column) const {
        return feet_[static_cast<std::size_t>(ClampRow(row) * GridColumns + ClampColumn(column))];
    }

    // Feet at a fractional position (row 0 the north edge's samples, column 0 the west edge's),
    // the bilinear mix of the four samples around it; beyond the edge samples the surface keeps
    // the edge's heights.
    double FeetAt(double row, double column) const;

    // The code the sample holds, so that callers can tell water and markers from land.
    ElevationCode CodeAt(int row, int column) const {
        return codes_[static_cast<std::size_t>(ClampRow(row) * GridColumns + ClampColumn(column))];
    }

    // A row of GridColumns heights, west to east.
    const float* Row(int row) const {
        return feet_.data() + static_cast<std::size_t>(ClampRow(row)) * GridColumns;
    }

    // How far from a marker its ground is looked for, in samples along rows and columns.
    static constexpr int MarkerReach = 8;

private:
    static int ClampRow(int row) { return row < 0 ? 0 : row >= GridRows ? GridRows - 1 : row; }
    static int ClampColumn(int column) {
        return column < 0 ? 0 : column >= GridColumns ? GridColumns - 1 : column;
    }

    std::vector<float> feet_;  // row by row from the north, west to east within a row
    std::vector<ElevationCode> codes_;
};

// Where a position lies on a sheet whose north-west corner is at whole degrees `north` N and
// `west` W: fractional rows south of the north edge and columns east of the west edge, sixty
// to a degree. Longitudes are in degrees west, as the program keeps them.
struct SheetPlacement {
    int north = 50;
    int west = 125;

    double RowOf(double latitude) const;
    double ColumnOf(double longitudeWest) const;
    double LatitudeOf(double row) const;
    double LongitudeWestOf(double column) const;
};

// The ground of the program-wide grid, worked out again only when the grid has changed since.
const GroundSurface& ProgramGroundSurface();
