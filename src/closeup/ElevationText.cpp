#include "ElevationText.h"

#include <cstdint>
#include <cstdio>
#include <span>

#include "fileio/AtomicFile.h"
#include "terrain/ElevationGrid.h"

namespace {

constexpr int Centre = 30;        // column the heading and the unit line are centred on
constexpr int BlockColumns = 15;  // samples across one block
constexpr int Blocks = CloseUpSamples / BlockColumns;
constexpr std::size_t UsualFileBytes = 16800;  // 16,661 bytes and the heading line

// Text mode: every line end reaches the file as CR LF.
void EndLine(std::string& out) {
    out += "\r\n";
}

void AppendNumber(std::string& out, const char* format, int value) {
    char piece[16];
    const int length = std::snprintf(piece, sizeof piece, format, value);
    if (length > 0) out.append(piece, static_cast<std::size_t>(length));
}

void AppendCentred(std::string& out, const std::string& text) {
    out.append(static_cast<std::size_t>(Centre - static_cast<int>(text.size()) / 2), ' ');
    out += text;
}

void AppendHeading(std::string& out, const CloseUpState& cell) {
    char heading[80];
    std::snprintf(heading, sizeof heading, "Elevation Data for %d degrees N, %d degrees W",
                  cell.Latitude, cell.Longitude);
    AppendCentred(out, heading);
    EndLine(out);
    AppendCentred(out, "(in hundreds of feet)");
    EndLine(out);
    EndLine(out);
}

// Columns 15b to 15b + 14 of every row, north to south; labels are minutes west of the cell's
// eastern edge (columns) and north of its southern edge (rows).
void AppendBlock(std::string& out, const CloseUpState& cell, int block) {
    const int firstColumn = BlockColumns * block;
    EndLine(out);
    EndLine(out);
    out.append(6, ' ');
    for (int k = firstColumn; k < firstColumn + BlockColumns; ++k)
        AppendNumber(out, "%3d'", CloseUpSamples - 1 - k);
    EndLine(out);
    for (int m = CloseUpSamples - 1; m >= 0; --m) {
        const auto row = static_cast<std::int16_t>(cell.RowEnd - 1 - m);
        EndLine(out);
        AppendNumber(out, "%3d'", m);
        out.append(2, ' ');
        for (int k = firstColumn; k < firstColumn + BlockColumns; ++k) {
            const auto column = static_cast<std::int16_t>(cell.ColumnEnd - CloseUpSamples + k);
            const int value = GetElevation(row, column, 1);
            if (value != 0)
                AppendNumber(out, "%4d", value);
            else
                out += "   -";
        }
    }
}

}  // namespace

std::string ElevationText(const CloseUpState& cell) {
    std::string out;
    out.reserve(UsualFileBytes);
    AppendHeading(out, cell);
    for (int block = 0; block < Blocks; ++block)
        AppendBlock(out, cell, block);
    EndLine(out);
    EndLine(out);
    EndLine(out);
    return out;
}

fileio::Status WriteElevationText(const std::string& path, const CloseUpState& cell) {
    const std::string text = ElevationText(cell);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return fileio::WriteFileAtomically(path, std::span(bytes, text.size()));
}
