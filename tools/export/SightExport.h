#pragma once
// What can be seen from a point, written as a GeoTIFF on the grid of the height export.

#include <cstdint>
#include <optional>
#include <string>

#include "ExportRequest.h"
#include "fileio/Result.h"
#include "import/Lattice.h"

namespace orovia::exporting {

// The values written: seen, not seen, and no data (farther than the greatest distance).
constexpr std::uint8_t SeenValue = 255;
constexpr std::uint8_t HiddenValue = 0;
constexpr std::uint8_t OutOfRangeValue = 128;

// The map file whose 5 x 10 degree area holds the position, if any.
std::optional<import::LatticeFile> FileHolding(double latitude, double longitudeWest);

// Reads the map file holding the point from `dataDirectory` and writes what can be seen from it
// over that file's samples, on exactly the grid its height export has.
fileio::Result<ExportReport> RunSightExport(const std::string& dataDirectory,
                                            const SightExport& sight, const std::string& output);

}  // namespace orovia::exporting
