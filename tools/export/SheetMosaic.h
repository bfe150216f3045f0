#pragma once
// The map files of a directory that cover an area, read side by side into one grid of codes.

#include <filesystem>
#include <vector>

#include "fileio/Result.h"
#include "import/Lattice.h"

namespace orovia::exporting {

using import::GeoBounds;
using import::LatticeFile;
using import::SampleGrid;

// The lattice files whose 5 x 10 degree areas overlap `bounds` (not merely touch its edge),
// north-west first. Empty when the bounds lie outside 30 to 50 N, 105 to 125 W.
std::vector<LatticeFile> SheetsCovering(const GeoBounds& bounds);

struct SheetMosaic {
    SampleGrid grid;                   // around all the files asked for
    std::vector<ElevationCode> codes;  // row by row; a missing file's area is SeaCode
    std::vector<LatticeFile> present;  // files read
    std::vector<LatticeFile> missing;  // files the directory does not hold
};

// Reads `files` from `directory`. Fails, naming the file, when one cannot be read or is not a
// whole map file, and when the directory is missing or holds none of them.
fileio::Result<SheetMosaic> ReadSheets(const std::filesystem::path& directory,
                                       const std::vector<LatticeFile>& files);

}  // namespace orovia::exporting
