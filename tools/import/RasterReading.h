#pragma once
// What the readers of an elevation raster share: a window of its pixels, how its raw values read
// as heights, and the shape of the cells its samples average over.

#include <cmath>

#include "terrain/GridArithmetic.h"

namespace orovia::import {

// The pixels, along each side, read for a sample's cell from a source finer than the samples.
constexpr int PixelsPerCellSide = 4;
constexpr double CellDegrees = 1.0 / CellsPerDegree;
// Heights outside this range, in metres (-1,500 to 30,000 feet), are fill values that the file
// did not declare as nodata: no ground of the map lies there.
constexpr double LowestMetres = -1500 * 0.3048;
constexpr double HighestMetres = 30000 * 0.3048;

// A window of whole source pixels.
struct PixelWindow {
    int x = 0, y = 0, width = 0, height = 0;
};

// How a raw value of the band reads: its height in metres, or no height at all.
struct HeightReading {
    bool hasNoData = false;
    double noData = 0;
    double metresPerUnit = 1;

    bool Valid(float raw) const {
        const bool isNoData = hasNoData && (raw == static_cast<float>(noData) ||
                                            (std::isnan(noData) && std::isnan(raw)));
        const double metres = raw * metresPerUnit;
        return !isNoData && std::isfinite(metres) && metres >= LowestMetres &&
               metres <= HighestMetres;
    }
};

}  // namespace orovia::import
