#pragma once
// The whole export: the map files of a directory out as one GeoTIFF of heights in metres.

#include <optional>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "TerrainSolid.h"
#include "import/Lattice.h"

namespace orovia::exporting {

struct ExportRequest {
    std::string dataDirectory;
    std::optional<import::GeoBounds> bounds;  // every map file when left out
    std::string output;
    // A solid of the bounds' samples as binary STL in place of the GeoTIFF.
    std::optional<SolidSize> solid{};
};

struct ExportReport {
    import::SampleGrid grid;            // what the GeoTIFF spans, one pixel per sample
    std::vector<std::string> exported;  // map file names
    std::vector<std::string> missing;   // map files the directory lacks, written as no data
    // For a solid: the samples it is made of, its triangles and its extent in millimetres.
    int solidRows = 0, solidColumns = 0;
    std::size_t triangles = 0;
    SolidPoint extent{0, 0, 0};
};

// The samples of `grid` whose lattice points lie within `bounds`, with their heights `metres`
// (the sea and missing map files at sea level); empty when fewer than two rows or columns do.
HeightBlock SamplesWithin(const import::SampleGrid& grid, const std::vector<float>& metres,
                          const import::GeoBounds& bounds);

// Reads the map files the request covers and writes the GeoTIFF (or the solid). Nothing is written when a file
// cannot be read or none is there.
fileio::Result<ExportReport> RunExport(const ExportRequest& request);

}  // namespace orovia::exporting
