/*
 * Loads the map files of a directory onto a sample grid and answers from them, with stored codes
 * through CodeAt or heights in metres through SampleAt. Read goes through the whole lattice,
 * passes over files that start off the grid or do not exist, and fails on one that does not decode
 * whole. The present_ flags run parallel to codes_ and tell a sample read as sea from the SeaCode
 * filling, so the area of an absent file has no value.
 */
#include "import/ExistingMapFiles.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "import/ElevationCoding.h"
#include "terrain/GridArithmetic.h"
#include "terrain/MapFileDecoder.h"

namespace orovia::import {

namespace {

namespace fs = std::filesystem;

// The samples of a map file, nothing when there is none.
fileio::Result<std::optional<std::vector<std::uint8_t>>> ReadSamples(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::optional<std::vector<std::uint8_t>>{};
    std::ifstream in(path, std::ios::binary);
    // A stream can open a directory without an error on some platforms, so the file type is tested
    // too.
    if (!fs::is_regular_file(path, ec) || !in)
        return fileio::Failure{path.string() + ": cannot be read as a map file"};
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    std::vector<std::uint8_t> samples = DecodeMapFileBytes(bytes);
    if (samples.size() != static_cast<std::size_t>(GridSamples))
        return fileio::Failure{path.string() + ": is not a whole map file; it decodes to " +
                               std::to_string(samples.size()) + " samples, not " +
                               std::to_string(GridSamples)};
    return std::optional(std::move(samples));
}

}  // namespace

fileio::Result<ExistingMapFiles> ExistingMapFiles::Read(const std::string& directory,
                                                        const SampleGrid& grid) {
    ExistingMapFiles files;
    files.grid_ = grid;
    files.coverage_ = grid.Bounds();
    files.codes_.assign(grid.Size(), SeaCode);
    files.present_.assign(grid.Size(), 0);
    for (const LatticeFile& file : AllLatticeFiles()) {
        // The grid row and column of the file's first sample.
        const int rowOffset = (grid.north - file.north) * CellsPerDegree;
        const int columnOffset = (grid.west - file.west) * CellsPerDegree;
        // Only the first sample is tested, so the grid must consist of whole files: one that
        // starts inside it must also end inside it.
        if (!grid.Contains(rowOffset, columnOffset)) continue;
        auto samples = ReadSamples(fs::path(directory) / file.FileName());
        if (!samples.ok()) return fileio::Failure{samples.error()};
        if (!samples.value()) continue;
        for (int row = 0; row < GridRows; ++row) {
            for (int column = 0; column < GridColumns; ++column) {
                const std::size_t i = grid.Index(row + rowOffset, column + columnOffset);
                files.codes_[i] =
                    (*samples.value())[static_cast<std::size_t>(row) * GridColumns + column];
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
