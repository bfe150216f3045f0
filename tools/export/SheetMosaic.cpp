#include "SheetMosaic.h"

#include "import/MapFileReading.h"
#include "terrain/GridArithmetic.h"

namespace orovia::exporting {

namespace {

using fileio::Failure;
namespace fs = std::filesystem;

constexpr int DegreesTall = GridRows / CellsPerDegree, DegreesWide = GridColumns / CellsPerDegree;

void Place(const LatticeFile& file, const std::vector<std::uint8_t>& samples, SheetMosaic& mosaic) {
    // A file whose north edge lies 5 degrees south of the grid's starts 5 * 60 = 300 rows down.
    const int rowOffset = (mosaic.grid.north - file.north) * CellsPerDegree;
    const int columnOffset = (mosaic.grid.west - file.west) * CellsPerDegree;
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            mosaic.codes[mosaic.grid.Index(row + rowOffset, column + columnOffset)] =
                samples[static_cast<std::size_t>(row) * GridColumns + column];
}

std::string Names(const std::vector<LatticeFile>& files) {
    std::string names;
    for (const LatticeFile& file : files)
        names += (names.empty() ? "" : ", ") + file.FileName();
    return names;
}

}  // namespace

std::vector<LatticeFile> SheetsCovering(const GeoBounds& bounds) {
    std::vector<LatticeFile> files;
    for (const LatticeFile& file : import::AllLatticeFiles()) {
        // Longitudes count degrees west, so a file's west edge is its larger longitude and its
        // east edge is west - DegreesWide.
        const bool overlaps = bounds.south < file.north &&
                              bounds.north > file.north - DegreesTall && bounds.east < file.west &&
                              bounds.west > file.west - DegreesWide;
        if (overlaps) files.push_back(file);
    }
    return files;
}

fileio::Result<SheetMosaic> ReadSheets(const fs::path& directory,
                                       const std::vector<LatticeFile>& files) {
    std::error_code error;
    if (!fs::is_directory(directory, error))
        return Failure{directory.string() + ": no such directory"};
    SheetMosaic mosaic;
    mosaic.grid = import::GridAround(files);
    mosaic.codes.assign(mosaic.grid.Size(), SeaCode);
    for (const LatticeFile& file : files) {
        auto samples = import::ReadMapFileSamples(directory / file.FileName());
        if (!samples.Ok()) return Failure{samples.Error()};
        if (!samples.Value()) {
            mosaic.missing.push_back(file);
            continue;
        }
        Place(file, *samples.Value(), mosaic);
        mosaic.present.push_back(file);
    }
    if (mosaic.present.empty())
        return Failure{directory.string() + ": holds none of the map files " + Names(files)};
    return mosaic;
}

}  // namespace orovia::exporting
