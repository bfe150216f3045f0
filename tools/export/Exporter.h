#pragma once
// The whole export: the map files of a directory out as one GeoTIFF of heights in metres.

#include <optional>
#include <string>
#include <vector>

#include "fileio/Result.h"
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
    std::optional<SightExport> viewshed = std::nullopt;  // heights when left out
};

struct ExportReport {
    import::SampleGrid grid;            // what the GeoTIFF spans, one pixel per sample
    std::vector<std::string> exported;  // map file names
    std::vector<std::string> missing;   // map files the directory lacks, written as no data
};

// Reads the map files the request covers and writes the GeoTIFF of heights, or of what can be
// seen from the request's point. Nothing is written when a file cannot be read or none is there.
fileio::Result<ExportReport> RunExport(const ExportRequest& request);

}  // namespace orovia::exporting
