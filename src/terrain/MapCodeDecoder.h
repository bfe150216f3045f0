#pragma once
// Decodes the codes of one map file into an elevation grid.

#include <cstdint>
#include <span>

#include "terrain/ElevationGrid.h"
#include "terrain/MapCodes.h"

class MapCodeDecoder {
public:
    // Shifts in whole degrees, as in a map file slot: file (row r, column c) lands at grid
    // (row r - 60 x rowShift, column c - 60 x columnShift).
    MapCodeDecoder(ElevationGrid& grid, int rowShift, int columnShift);

    // Bytes a code starting with lead takes, lead included, in the current nibble mode.
    int CodeBytes(std::uint8_t lead) const {
        return 1 + mapcodes::FollowingBytes(mapcodes::FamilyOf(lead, nibbleMode_));
    }

    // Decodes the whole codes at the start of bytes, in order, and returns how many bytes they
    // took. Stops before a code whose following bytes the span does not hold, and once the
    // decoder is exhausted.
    std::size_t DecodeCodes(std::span<const std::uint8_t> bytes);

    // Decodes one code: code[0] is its lead byte, then its following bytes. Following bytes
    // the span lacks (a code cut off by the end of the file) read as 0. An empty span does
    // nothing.
    void Decode(std::span<const std::uint8_t> code);

    // True once the next code would start a row past both the file's own 300 rows and the
    // grid's last row: nothing further can place a sample in the grid, and rows only grow.
    // Within its own rows a file is decoded to the end even where they miss the grid, so that
    // the carry value it leaves for the next file is its last sample; bytes past them change
    // neither the grid nor the carry value.
    bool Exhausted() const {
        const std::int64_t nextRow = column_ + 1 >= GridColumns ? row_ + 1 : row_;
        return nextRow >= GridRows && nextRow - rowShiftCells_ >= GridRows;
    }

private:
    void Advance();
    void DecodeModeSwitch(std::uint8_t lead);
    void DecodeDeltaTriple(std::uint8_t lead, std::uint8_t first);
    void DecodeFixedRun(std::uint8_t lead, std::uint8_t count);
    void DecodeValueRun(std::uint8_t value, std::uint8_t count);
    void DecodeLiteral(std::uint8_t value);
    // Decodes the nibble pairs at the start of bytes up to the next mode switch; returns how
    // many bytes they took.
    std::size_t DecodeNibblePairs(std::span<const std::uint8_t> bytes);

    // Hands the sample at file column column_ + offset of the current row to the grid.
    void Store(int offset, int value) {
        // Sample values wrap to 16 bits like every integer of the grid.
        grid_.Put(column_ + offset - columnShiftCells_, gridRow_, static_cast<std::int16_t>(value));
    }
    // Leaves the position on the last column a code of that many samples used; a code of none
    // takes back its column.
    void FinishCode(int samples) { column_ += samples - 1; }
    void UpdateGridRow();

    ElevationGrid& grid_;
    int rowShiftCells_;
    int columnShiftCells_;
    int column_ = -1;       // file column of the last sample decoded
    std::int64_t row_ = 0;  // file row; an over-long file may run far past 300
    int gridRow_ = 0;       // grid row of row_, clamped to just outside the grid
    bool nibbleMode_ = false;
};
