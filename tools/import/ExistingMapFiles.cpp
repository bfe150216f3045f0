#include "import/ExistingMapFiles.h"

#include <cmath>
#include <filesystem>

#include "import/ElevationCoding.h"
#include "import/MapFileReading.h"
#include "terrain/GridArithmetic.h"

namespace orovia::import {

namespace {

namespace fs = std::filesystem;

}  // namespace

fileio::Result<ExistingMapFiles> ExistingMapFiles::Read(const std::string& directory,
                                                        const SampleGrid& grid,
                                                        bool replaceDamaged) {
    ExistingMapFiles files;
    files.grid_ = grid;
    files.coverage_ = grid.Bounds();
    files.codes_.assign(grid.Size(), SeaCode);
    files.present_.assign(grid.Size(), 0);
    for (const LatticeFile& file : AllLatticeFiles()) {
        // The grid row and column of the file's first sample.
        const int rowOffset = (grid.north - file.north) * CellsPerDegree;
        const int columnOffset = (grid.west - file.west) * CellsPerDegree;
        if (!grid.Contains(rowOffset, columnOffset)) continue;
        auto samples = ReadMapFileSamples(fs::path(directory) / file.FileName());
        // Its codes would be read as heights and carried into the files around it.
        if (!samples.Ok() && replaceDamaged) continue;
        if (!samples.Ok())
            return fileio::Failure{samples.Error() +
                                   "; --force replaces it with what the inputs give"};
        if (!samples.Value()) continue;
        for (int row = 0; row < GridRows; ++row) {
            for (int column = 0; column < GridColumns; ++column) {
                const std::size_t i = grid.Index(row + rowOffset, column + columnOffset);
                files.codes_[i] =
                    (*samples.Value())[static_cast<std::size_t>(row) * GridColumns + column];
                files.present_[i] = 1;
            }
        }
    }
    return files;
}

std::optional<ElevationCode> ExistingMapFiles::CodeAt(std::size_t i) const {
    if (!present_[i]) return std::nullopt;
    return codes_[i];
}

Sample ExistingMapFiles::SampleAt(double latitude, double longitudeWest) const {
    // Takes the nearest sample without interpolating: 0.51 degrees south of the grid's north edge
    // is 30.6 cells, so row 31.
    const auto row = static_cast<int>(std::lround((grid_.north - latitude) * CellsPerDegree));
    const auto column =
        static_cast<int>(std::lround((grid_.west - longitudeWest) * CellsPerDegree));
    if (!grid_.Contains(row, column)) return {};
    const auto code = CodeAt(grid_.Index(row, column));
    if (!code || *code == MarkerCode) return {};
    if (*code == SeaCode) return {SampleKind::Sea, 0};
    // Lake and grey codes are not heights, so they must be caught before the last line reads the
    // code as hundreds of feet. Grey gets the height of code 1, 30.48 m.
    if (*code == LakeCode) return {SampleKind::Land, MetresFromCode(LakeElevation)};
    if (*code == GreyCode) return {SampleKind::Land, MetresFromCode(1)};
    return {SampleKind::Land, MetresFromCode(*code)};
}

}  // namespace orovia::import
