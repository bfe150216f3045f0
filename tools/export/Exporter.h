#pragma once
// The whole export: the map files of a directory out as one GeoTIFF of heights in metres, of
// their hillshade, or as their contour lines.

#include <optional>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "import/Lattice.h"

namespace orovia::exporting {

struct ExportRequest {
    std::string dataDirectory;
    std::optional<import::GeoBounds> bounds;  // every map file when left out
    std::string output;
    // What is written instead of the heights: their hillshade (a GeoTIFF) or their contour
    // lines every contourFeet feet (a vector file); at most one of them.
    bool hillshade = false;
    int contourFeet = 0;
};

struct ExportReport {
    import::SampleGrid grid;            // what the GeoTIFF spans, one pixel per sample
    std::vector<std::string> exported;  // map file names
    std::vector<std::string> missing;   // map files the directory lacks, written as no data
};

// Reads the map files the request covers and writes the file. Nothing is written when a file
// cannot be read or none is there.
fileio::Result<ExportReport> RunExport(const ExportRequest& request);

}  // namespace orovia::exporting
