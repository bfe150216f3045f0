#pragma once
// How much of each sample's one arc-minute cell is land, from a raster that is 1 on land and 0 on
// water, such as a land mask drawn from a full-resolution shoreline. Finer than the samples, it
// tells a sample half on a shore from one wholly on it, which a polygon test at the sample's
// point cannot.

#include <functional>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "import/Lattice.h"

namespace orovia::import {

using fileio::Failure;
using fileio::Result;

class LandShare {
public:
    // A sample is land when at least this share of its cell is, which keeps small islands and
    // spits; channels are then kept open as SeaAt says.
    static constexpr double LandAtLeast = 1.0 / 3;

    // Reads the raster (any GDAL reads, in latitude and longitude) over every sample of `grid`.
    // Fails for a missing or unreadable file, one without a band and one in another projection.
    // A raster naming no coordinate system is taken as latitude and longitude, and `note` hears so.
    static Result<LandShare> Read(const std::string& path, const SampleGrid& grid,
                                  const std::function<void(const std::string&)>& note = {});

    // The share of land in the cell of the sample at a lattice point, from 0 to 1, or a negative
    // number where the raster holds no value there or the point is outside the grid.
    double At(double latitude, double longitudeWest) const;

    // Whether the sample at a lattice point is sea: less than LandAtLeast land; or mostly water
    // and between sea samples on opposite sides; or the wetter of two land samples between sea
    // samples that touch only at their corners. So a channel about one sample wide stays open,
    // joined side by side (as the sea's reach is counted), even where it runs aslant the lattice.
    bool SeaAt(double latitude, double longitudeWest) const;

private:
    void MarkSea();
    bool Narrows(int row, int column) const;
    bool CornerJoin(int row, int column, std::size_t& wetter) const;
    bool Locate(double latitude, double longitudeWest, std::size_t& i) const;

    SampleGrid grid_;
    std::vector<float> shares_;
    std::vector<unsigned char> sea_;
};

}  // namespace orovia::import
