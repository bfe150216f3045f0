#pragma once
// Map files made by the tests and GeoTIFFs read back through GDAL.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "terrain/ElevationCode.h"

namespace orovia::exporting::testing {

// One map file's samples, all `code`, rows north to south.
std::vector<ElevationCode> SheetOf(ElevationCode code);
inline std::size_t At(int row, int column) {
    return static_cast<std::size_t>(row) * GridColumns + column;
}

// Encodes `samples` as a map file at `path`.
void WriteMapFile(const std::filesystem::path& path, const std::vector<ElevationCode>& samples);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
// The decoded samples of the map file at `path`, empty when there is none.
std::vector<ElevationCode> ReadMapFile(const std::filesystem::path& path);

struct GeoTiff {
    int width = 0, height = 0, bands = 0;
    double transform[6] = {};
    bool hasNoData = false;
    double noData = 0;
    std::string authority;  // "EPSG:4326"
    std::vector<float> values;

    float At(int row, int column) const {
        return values[static_cast<std::size_t>(row) * width + column];
    }
};
// Reads the GeoTIFF at `path`; a failed read fails the test and leaves width 0.
GeoTiff ReadGeoTiff(const std::string& path);

std::filesystem::path BundledData();

}  // namespace orovia::exporting::testing
