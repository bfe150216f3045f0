#include "terrain/MapCodeDecoder.h"

#include <algorithm>
#include <array>

#include "terrain/GridArithmetic.h"

using mapcodes::CodeFamily;

namespace {

std::uint8_t ByteAt(std::span<const std::uint8_t> code, std::size_t index) {
    return index < code.size() ? code[index] : std::uint8_t{0};
}

bool IsModeSwitch(std::uint8_t byte) {
    return byte == mapcodes::NibbleModeOff || byte == mapcodes::NibbleModeOn;
}
}  // namespace

MapCodeDecoder::MapCodeDecoder(ElevationGrid& grid, int rowShift, int columnShift)
    : grid_(grid),
      rowShiftCells_(rowShift * CellsPerDegree),
      columnShiftCells_(columnShift * CellsPerDegree) {
    UpdateGridRow();
}

std::size_t MapCodeDecoder::DecodeCodes(std::span<const std::uint8_t> bytes) {
    std::size_t pos = 0;
    while (pos < bytes.size() && !Exhausted()) {
        if (mapcodes::FamilyOf(bytes[pos], nibbleMode_) == CodeFamily::NibblePair) {
            // Pairs come in long stretches; one tight loop takes them all.
            pos += DecodeNibblePairs(bytes.subspan(pos));
            continue;
        }
        const auto size = static_cast<std::size_t>(CodeBytes(bytes[pos]));
        if (size > bytes.size() - pos) break;
        Decode(bytes.subspan(pos, size));
        pos += size;
    }
    return pos;
}

void MapCodeDecoder::Decode(std::span<const std::uint8_t> code) {
    if (code.empty()) return;
    const std::uint8_t lead = code[0];
    switch (mapcodes::FamilyOf(lead, nibbleMode_)) {
        case CodeFamily::ModeSwitch:
            DecodeModeSwitch(lead);
            break;
        case CodeFamily::DeltaTriple:
            DecodeDeltaTriple(lead, ByteAt(code, 1));
            break;
        case CodeFamily::FixedRun:
            DecodeFixedRun(lead, ByteAt(code, 1));
            break;
        case CodeFamily::ValueRun:
            DecodeValueRun(ByteAt(code, 1), ByteAt(code, 2));
            break;
        case CodeFamily::Literal:
            DecodeLiteral(lead);
            break;
        case CodeFamily::NibblePair:
            DecodeNibblePairs(code.first(1));
            break;
    }
}

void MapCodeDecoder::Advance() {
    ++column_;
    // A code that ran past the row end leaves column_ beyond 599; the next code starts a row.
    if (column_ >= GridColumns) {
        column_ = 0;
        ++row_;
        UpdateGridRow();
    }
}

void MapCodeDecoder::UpdateGridRow() {
    // Rows far outside the grid are clamped so that they stay outside once narrowed to int.
    gridRow_ = static_cast<int>(std::clamp<std::int64_t>(row_ - rowShiftCells_, -1, GridRows));
}

void MapCodeDecoder::DecodeModeSwitch(std::uint8_t lead) {
    Advance();
    nibbleMode_ = lead == mapcodes::NibbleModeOn;
    FinishCode(0);
}

void MapCodeDecoder::DecodeDeltaTriple(std::uint8_t lead, std::uint8_t first) {
    const mapcodes::DeltaSteps steps = mapcodes::DeltaTable[lead - mapcodes::FirstDeltaTriple];
    Advance();
    Store(0, first);
    Store(1, first + steps.second);
    Store(2, first + steps.third);
    FinishCode(3);
}

void MapCodeDecoder::DecodeFixedRun(std::uint8_t lead, std::uint8_t count) {
    DecodeValueRun(mapcodes::FixedRunTable[lead - mapcodes::FirstFixedRun], count);
}

void MapCodeDecoder::DecodeValueRun(std::uint8_t value, std::uint8_t count) {
    Advance();
    // putRun tests the room left in the grid's row once for the whole run.
    grid_.PutRun(column_ - columnShiftCells_, gridRow_, value, count);
    FinishCode(count);
}

void MapCodeDecoder::DecodeLiteral(std::uint8_t value) {
    Advance();
    Store(0, value);
    FinishCode(1);
}

std::size_t MapCodeDecoder::DecodeNibblePairs(std::span<const std::uint8_t> bytes) {
    // Pairs step from the carry, the second from the first; values wrap to 16 bits. They are
    // taken a row at a time: within a row no pair starts a new one, and whether the decoder is
    // exhausted changes only when a row starts.
    std::array<std::int16_t, GridColumns + 1> values;
    std::int16_t carry = grid_.Carry();
    std::size_t used = 0;
    while (used < bytes.size() && !IsModeSwitch(bytes[used]) && !Exhausted()) {
        Advance();
        // Pairs start at column_, column_ + 2, ... while the row lasts; the last one's second
        // sample may fall one column past it, as a single pair's would.
        const auto room = static_cast<std::size_t>((GridColumns - column_ + 1) / 2);
        const std::size_t end = used + std::min(room, bytes.size() - used);
        std::size_t count = 0;
        for (; used < end && !IsModeSwitch(bytes[used]); ++used, ++count) {
            const std::uint8_t pair = bytes[used];
            const auto first =
                static_cast<std::int16_t>(carry + (pair >> 4) - mapcodes::NibbleStepBias);
            carry = static_cast<std::int16_t>(first + (pair & 0x0F) - mapcodes::NibbleStepBias);
            values[2 * count] = first;
            values[2 * count + 1] = carry;
        }
        grid_.PutSamples(column_ - columnShiftCells_, gridRow_,
                         std::span<const std::int16_t>(values).first(2 * count));
        FinishCode(static_cast<int>(2 * count));
    }
    return used;
}
