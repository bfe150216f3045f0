#include "terrain/MapCodeDecoder.h"

#include <algorithm>

#include "terrain/GridArithmetic.h"

using mapcodes::CodeFamily;

namespace {

std::uint8_t ByteAt(std::span<const std::uint8_t> code, std::size_t index) {
    return index < code.size() ? code[index] : std::uint8_t{0};
}
}  // namespace

MapCodeDecoder::MapCodeDecoder(ElevationGrid& grid, int rowShift, int columnShift)
    : grid_(grid),
      rowShiftCells_(rowShift * CellsPerDegree),
      columnShiftCells_(columnShift * CellsPerDegree) {
    updateGridRow();
}

std::size_t MapCodeDecoder::decodeCodes(std::span<const std::uint8_t> bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size() && !exhausted()) {
        if (mapcodes::FamilyOf(bytes[pos], nibbleMode_) == CodeFamily::NibblePair) {
            // Pairs come in long stretches; one tight loop takes them all.
            pos += decodeNibblePairs(bytes.subspan(pos));
            continue;
        }
        const auto size = static_cast<std::size_t>(codeBytes(bytes[pos]));
        if (size > bytes.size() - pos) break;
        decode(bytes.subspan(pos, size));
        pos += size;
    }
    return pos;
}

void MapCodeDecoder::decode(std::span<const std::uint8_t> code) {
    if (code.empty()) return;
    const std::uint8_t lead = code[0];
    switch (mapcodes::FamilyOf(lead, nibbleMode_)) {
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
            decodeNibblePairs(code.first(1));
            break;
    }
}

void MapCodeDecoder::advance() {
    ++column_;
    // A code that ran past the row end leaves column_ beyond 599; the next code starts a row.
    if (column_ >= GridColumns) {
        column_ = 0;
        ++row_;
        updateGridRow();
    }
}

void MapCodeDecoder::updateGridRow() {
    // Rows far outside the grid are clamped so that they stay outside once narrowed to int.
    gridRow_ = static_cast<int>(std::clamp<std::int64_t>(row_ - rowShiftCells_, -1, GridRows));
}

void MapCodeDecoder::decodeModeSwitch(std::uint8_t lead) {
    advance();
    nibbleMode_ = lead == mapcodes::NibbleModeOn;
    finishCode(0);
}

void MapCodeDecoder::decodeDeltaTriple(std::uint8_t lead, std::uint8_t first) {
    const mapcodes::DeltaSteps steps = mapcodes::DeltaTable[lead - mapcodes::FirstDeltaTriple];
    advance();
    store(0, first);
    store(1, first + steps.second);
    store(2, first + steps.third);
    finishCode(3);
}

void MapCodeDecoder::decodeFixedRun(std::uint8_t lead, std::uint8_t count) {
    decodeValueRun(mapcodes::FixedRunTable[lead - mapcodes::FirstFixedRun], count);
}

void MapCodeDecoder::decodeValueRun(std::uint8_t value, std::uint8_t count) {
    advance();
    // putRun tests the room left in the grid's row once for the whole run.
    grid_.putRun(column_ - columnShiftCells_, gridRow_, value, count);
    finishCode(count);
}

void MapCodeDecoder::decodeLiteral(std::uint8_t value) {
    advance();
    store(0, value);
    finishCode(1);
}

std::size_t MapCodeDecoder::decodeNibblePairs(std::span<const std::uint8_t> bytes) {
    // Pairs step from the carry, the second from the first; values wrap to 16 bits.
    std::int16_t carry = grid_.carry();
    std::size_t used = 0;
    for (const std::uint8_t pair : bytes) {
        if (pair == mapcodes::NibbleModeOff || pair == mapcodes::NibbleModeOn) break;
        if (exhausted()) break;
        advance();
        const auto first =
            static_cast<std::int16_t>(carry + (pair >> 4) - mapcodes::NibbleStepBias);
        carry = static_cast<std::int16_t>(first + (pair & 0x0F) - mapcodes::NibbleStepBias);
        grid_.putPair(column_ - columnShiftCells_, gridRow_, first, carry);
        finishCode(2);
        ++used;
    }
    return used;
}
