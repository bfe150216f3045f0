#pragma once
// Decodes the codes of one map file, one at a time, into an elevation grid.

#include <cstdint>
#include <span>

#include "terrain/ElevationGrid.h"
#include "terrain/MapCodes.h"

class MapCodeDecoder {
public:
    // Shifts in whole degrees, as in a map file slot: file (row r, column c) lands at grid
    // (row r - 60 x rowShift, column c - 60 x columnShift).
    MapCodeDecoder(ElevationGrid& grid, int rowShift, int columnShift);

    // The family of a code starting with lead, in the current nibble mode.
    mapcodes::CodeFamily familyOf(std::uint8_t lead) const {
        return mapcodes::FamilyOf(lead, nibbleMode_);
    }

    // Decodes one code: code[0] is its lead byte, then its following bytes. Following bytes
    // the span lacks (a code cut off by the end of the file) read as 0. An empty span does
    // nothing.
    void decode(std::span<const std::uint8_t> code);

private:
    void advance();
    void decodeModeSwitch(std::uint8_t lead);
    void decodeDeltaTriple(std::uint8_t lead, std::uint8_t first);
    void decodeFixedRun(std::uint8_t lead, std::uint8_t count);
    void decodeValueRun(std::uint8_t value, std::uint8_t count);
    void decodeLiteral(std::uint8_t value);
    void decodeNibblePair(std::uint8_t pair);

    // Hands the sample at file column column_ + offset of the current row to the grid.
    void store(int offset, int value);
    // Leaves the position on the last column a code of that many samples used; a code of none
    // takes back its column.
    void finishCode(int samples) { column_ += samples - 1; }
    int gridRow() const;
    int gridColumn(int offset) const { return column_ + offset - columnShiftCells_; }

    ElevationGrid& grid_;
    int rowShiftCells_;
    int columnShiftCells_;
    int column_ = -1;       // file column of the last sample decoded
    std::int64_t row_ = 0;  // file row; an over-long file may run far past 300
    bool nibbleMode_ = false;
};
