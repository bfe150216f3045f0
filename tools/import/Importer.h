#pragma once
// The whole import: elevation inputs and vector layers in, lattice map files out.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "import/ElevationRaster.h"

namespace orovia::import {

using fileio::Failure;
using fileio::Result;

struct ImportOptions {
    std::string outDir;
    bool force = false;  // replace map files that exist; refining, also those that are damaged
    // Refine the map files in this directory (then the output directory too): they are the
    // lowest-priority input, and what no input covers keeps its code.
    std::string overDir;
    std::vector<InputSpec> inputs;          // earlier inputs take priority
    std::string landLayer;                  // optional: land polygons, outside is sea
    std::string landShareLayer;             // optional: land mask raster, see LandShare
    std::string seaLayer;                   // optional: sea polygons
    std::string lakesLayer;                 // optional: lake polygons
    std::vector<std::string> borderLayers;  // optional: boundary lines
    std::uint64_t memoryBytes = 0;          // what reading an input may take; 0: the machine's
};

struct ImportedFile {
    std::string path;
    std::size_t bytes = 0;
    int unfilled = 0;  // samples without a value, stored as SeaCode
    int lakes = 0;
};

struct ImportReport {
    std::vector<ImportedFile> written;
    std::vector<std::string> skipped;  // covered by an input's extent but without a single value
};

struct ImportProgress {
    std::function<void(const std::string&)> step;   // a line of news: "Reading ...", "Writing ..."
    std::function<void(int done, int total)> rows;  // rows done of the current file
    std::function<void(double share)> reading;      // share read of the current input
    std::function<void(const std::string&)> note;   // what the user should know of an input
};

// Runs the import. Nothing is written unless every input and layer reads, and no existing file is
// replaced without `force` or `overDir`; the files are written as one change, all of them or none.
Result<ImportReport> RunImport(const ImportOptions& options, const ImportProgress& progress);

}  // namespace orovia::import
