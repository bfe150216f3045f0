#pragma once
// Small inputs for importer tests, written into a fresh directory per test.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ProgramRun.h"
#include "import/Importer.h"
#include "import/Lattice.h"

namespace orovia::import::testing {

// A square raster whose pixel centres lie on lattice samples when `cellDegrees` is 1/60 and its
// north-west pixel centre is on one: values in rows north to south.
struct GridSpec {
    double northCentre = 0;  // latitude of the first row's pixel centres
    double westCentre = 0;   // longitude (degrees west) of the first column's centres
    double cellDegrees = 1.0 / 60;
    int columns = 0, rows = 0;
    double noData = -9999;
    std::string unit;            // the band's unit, as GeoTIFFs record it; empty: none
    std::vector<double> values;  // rows * columns, north to south, west to east

    double& At(int row, int column) { return values[static_cast<size_t>(row) * columns + column]; }
};

GridSpec FlatGrid(double northCentre, double westCentre, int columns, int rows, double metres);

constexpr LatticeFile File40125{40, 125};
constexpr LatticeFile File45125{45, 125};

Result<ImportReport> Import(const ImportOptions& options);  // without progress
ImportOptions OptionsFor(const std::string& out, std::vector<InputSpec> inputs);

using ::ProgramRun;
using ::RunCommand;

class ImportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }
    std::string OutDir() const { return PathOf("out"); }
    std::string WriteAsciiGrid(const std::string& name, const GridSpec& grid) const;
    // A GeoTIFF in latitude and longitude (EPSG:4326) with the grid's nodata value.
    std::string WriteGeoTiff(const std::string& name, const GridSpec& grid) const;
    std::string WriteText(const std::string& name, const std::string& text) const;
    // The decoded samples of a map file in OutDir, empty when there is none.
    std::vector<std::uint8_t> ReadMapFile(const LatticeFile& file) const;

    std::filesystem::path dir;
};

// Index of (row, column) in a map file's samples.
inline size_t At(int row, int column) {
    return static_cast<size_t>(row) * GridColumns + column;
}

// A GeoJSON feature collection of one polygon (closed ring of lon/lat pairs, degrees east).
std::string PolygonGeoJson(const std::vector<std::pair<double, double>>& ring);
std::string LineGeoJson(const std::vector<std::pair<double, double>>& line);

}  // namespace orovia::import::testing
