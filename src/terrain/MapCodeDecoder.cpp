#include "terrain/MapCodeDecoder.h"

#include <algorithm>

using mapcodes::CodeFamily;

namespace {
constexpr int CellsPerDegree = 60;

std::uint8_t ByteAt(std::span<const std::uint8_t> code, std::size_t index) {
    return index < code.size() ? code[index] : std::uint8_t{0};
}
}  // namespace

MapCodeDecoder::MapCodeDecoder(ElevationGrid& grid, int rowShift, int columnShift)
    : grid_(grid),
      rowShiftCells_(rowShift * CellsPerDegree),
      columnShiftCells_(columnShift * CellsPerDegree) {}

void MapCodeDecoder::decode(std::span<const std::uint8_t> code) {
    if (code.empty()) return;
    const std::uint8_t lead = code[0];
    advance();
    switch (familyOf(lead)) {
        case CodeFamily::ModeSwitch:
            decodeModeSwitch(lead);
            break;
        case CodeFamily::DeltaTriple:
            decodeDeltaTriple(lead, ByteAt(code, 1));
            break;
        case CodeFamily::FixedRun:
            decodeFixedRun(lead, ByteAt(code, 1));
            break;
        case CodeFamily::ValueRun:
            decodeValueRun(ByteAt(code, 1), ByteAt(code, 2));
            break;
        case CodeFamily::Literal:
            decodeLiteral(lead);
            break;
        case CodeFamily::NibblePair:
            decodeNibblePair(lead);
            break;
    }
}

void MapCodeDecoder::advance() {
    ++column_;
    // A code that ran past the row end leaves column_ beyond 599; the next code starts a row.
    if (column_ >= GridColumns) {
        column_ = 0;
        ++row_;
    }
}

void MapCodeDecoder::decodeModeSwitch(std::uint8_t lead) {
    nibbleMode_ = lead == mapcodes::NibbleModeOn;
    finishCode(0);
}

void MapCodeDecoder::decodeDeltaTriple(std::uint8_t lead, std::uint8_t first) {
    const mapcodes::DeltaSteps steps = mapcodes::DeltaTable[lead - mapcodes::FirstDeltaTriple];
    store(0, first);
    store(1, first + steps.second);
    store(2, first + steps.third);
    finishCode(3);
}

void MapCodeDecoder::decodeFixedRun(std::uint8_t lead, std::uint8_t count) {
    decodeValueRun(mapcodes::FixedRunTable[lead - mapcodes::FirstFixedRun], count);
}

void MapCodeDecoder::decodeValueRun(std::uint8_t value, std::uint8_t count) {
    // putRun tests the room left in the grid's row once for the whole run.
    grid_.putRun(gridColumn(0), gridRow(), value, count);
    finishCode(count);
}

void MapCodeDecoder::decodeLiteral(std::uint8_t value) {
    store(0, value);
    finishCode(1);
}

void MapCodeDecoder::decodeNibblePair(std::uint8_t pair) {
    const int first = grid_.carry() + (pair >> 4) - mapcodes::NibbleStepBias;
    store(0, first);
    // The second step is taken from the first sample as the carry holds it, wrapped to 16 bits.
    store(1, grid_.carry() + (pair & 0x0F) - mapcodes::NibbleStepBias);
    finishCode(2);
}

void MapCodeDecoder::store(int offset, int value) {
    // Sample values wrap to 16 bits like every integer of the grid.
    grid_.put(gridColumn(offset), gridRow(), static_cast<std::int16_t>(value));
}

int MapCodeDecoder::gridRow() const {
    // Rows far outside the grid are clamped so that they stay outside once narrowed to int.
    const std::int64_t row = row_ - rowShiftCells_;
    return static_cast<int>(std::clamp<std::int64_t>(row, -1, GridRows));
}
