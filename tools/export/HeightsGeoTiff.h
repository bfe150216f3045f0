#pragma once
// Writing heights, their shade, or what can be seen, on the lattice as GeoTIFFs that GIS tools
// read.

#include <gdal.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "import/Lattice.h"

namespace orovia::exporting {

// Writes `metres` (row by row over `grid`) as a one-band 32-bit float GeoTIFF in latitude and
// longitude (EPSG:4326): each pixel one sample, centred on its lattice point, `noData` declared.
// The file is written whole under a temporary name and renamed to `path`, so a failure leaves no
// partial file and an existing `path` as it was.
fileio::Status WriteHeightsGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                   const std::vector<float>& metres, float noData);

// The same lattice as one band of bytes: each sample's hillshade, 1 to 255, 0 declared as no data.
fileio::Status WriteShadeGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                 const std::vector<std::uint8_t>& shade);

// Writes `sight` (row by row over `grid`) as a one-band 8-bit GeoTIFF on exactly the grid, and
// with the same georeferencing, that WriteHeightsGeoTiff gives the heights; `noData` declared.
fileio::Status WriteSightGeoTiff(const std::string& path, const import::SampleGrid& grid,
                                 const std::vector<std::uint8_t>& sight, std::uint8_t noData);

// Places a dataset of grid.columns x grid.rows pixels on the lattice as the GeoTIFFs are placed:
// latitude and longitude (EPSG:4326), each pixel centred on its sample.
fileio::Status GeoreferenceLattice(GDALDatasetH dataset, const import::SampleGrid& grid);

}  // namespace orovia::exporting
