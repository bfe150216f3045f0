/*
 * Turns map files, from disk or from memory, into grid samples. Either way the bytes are wrapped
 * in a ByteSource, a new MapCodeDecoder is built with the file's shifts, and DecodeMapStream
 * passes chunks between them through the caller's buffer. Slots are decoded in order because the
 * carry value one file leaves is what the next one starts from.
 */
#include "terrain/MapFileDecoder.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "fileio/OpenFile.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GridArithmetic.h"
#include "terrain/MapCodeDecoder.h"
#include "terrain/MapStreamReader.h"

namespace {

class FileSource : public ByteSource {
public:
    // Borrows the handle; DecodeSlot opens and closes it.
    explicit FileSource(std::FILE* file) : file_(file) {}
    std::size_t Read(std::span<std::uint8_t> into) override {
        // A read error ends the stream like the end of the file does.
        return std::fread(into.data(), 1, into.size(), file_);
    }

private:
    std::FILE* file_;
};

class MemorySource : public ByteSource {
public:
    // Keeps only a view, so the bytes must outlive the source.
    explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Read(std::span<std::uint8_t> into) override {
        // Once offset_ reaches the size this is 0, which DecodeMapStream takes as the end.
        const std::size_t count = std::min(into.size(), bytes_.size() - offset_);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_), count, into.begin());
        offset_ += count;
        return count;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

// The area of a file that cannot be opened reads as sea, row by row as the file would.
void FillWithSea(ElevationGrid& grid, const MapFileSlot& slot) {
    // A columnShift of 3 starts each run at column -180, so file column 180 falls on grid column
    // 0.
    const int firstColumn = -CellsPerDegree * slot.columnShift;
    for (int fileRow = 0; fileRow < GridRows; ++fileRow)
        grid.PutRun(firstColumn, fileRow - CellsPerDegree * slot.rowShift, SeaCode, GridColumns);
}

void DecodeSlot(ElevationGrid& grid, const MapFileSlot& slot, MapReadBuffer& buffer) {
    std::FILE* file = fileio::OpenForReading(MapFileName(slot).c_str());
    if (file == nullptr) {
        FillWithSea(grid, slot);
        return;
    }
    FileSource source(file);
    MapCodeDecoder decoder(grid, slot.rowShift, slot.columnShift);
    DecodeMapStream(source, decoder, buffer);
    std::fclose(file);
}

}  // namespace

std::string MapFileName(const MapFileSlot& slot) {
    char name[32];
    // Latitude 50 and longitude 125 give "50125.dat".
    std::snprintf(name, sizeof name, "%d%d.dat", slot.fileLatitude, slot.fileLongitude);
    return name;
}

void DecodeSheetFiles(const MapFileSlots& slots) {
    MapReadBuffer buffer{};
    for (const MapFileSlot& slot : slots) {
        if (slot.IsEmpty()) continue;
        DecodeSlot(ProgramElevationGrid(), slot, buffer);
    }
}

std::vector<std::uint8_t> DecodeMapFileBytes(std::span<const std::uint8_t> bytes) {
    auto grid = std::make_unique<ElevationGrid>();
    MapReadBuffer buffer{};
    MemorySource source(bytes);
    MapCodeDecoder decoder(*grid, 0, 0);
    DecodeMapStream(source, decoder, buffer);

    // Row 1 starts at index 600. Raw takes the row first, while PutRun takes the column first.
    std::vector<std::uint8_t> samples(GridSamples);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            samples[static_cast<std::size_t>(row * GridColumns + column)] = grid->Raw(row, column);
    return samples;
}
