#pragma once
// What an export is asked for and what it reports back, for the whole export and for each kind of
// product it writes.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "TerrainSolid.h"
#include "import/Lattice.h"

namespace orovia::exporting {

// What can be seen from a point, on the grid of the map file that holds it.
struct SightExport {
    double latitude = 0;       // degrees N
    double longitudeWest = 0;  // degrees W
    double observerMetres = 2;
    double targetMetres = 0;
    double maxKilometres = 0;  // 0 for the whole map file
};

struct ExportRequest {
    std::string dataDirectory;
    std::optional<import::GeoBounds> bounds;  // every map file when left out
    std::string output;
    // A solid of the bounds' samples as binary STL in place of the GeoTIFF.
    std::optional<SolidSize> solid{};
    // What is written instead of the heights: their hillshade (a GeoTIFF) or their contour
    // lines every contourFeet feet (a vector file); at most one of them.
    bool hillshade = false;
    int contourFeet = 0;
    // What can be seen from a point, as a GeoTIFF in place of the heights; it excludes the rest.
    std::optional<SightExport> viewshed = std::nullopt;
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

}  // namespace orovia::exporting
