// Long streams of literals, mode switches and nibble pairs, from files shifted every way,
// decoded by the decoder and by a plain reading of the code rules one code at a time.
#include "terrain/MapCodeDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "terrain/ElevationGrid.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t ModeOff = 224;
constexpr std::uint8_t ModeOn = 225;

// The rules for these three code kinds, one sample at a time: each code takes the column after
// the last one used, the first column of the next row once a row is full; a pair's two samples
// go to that column and the next, whatever the row's end; a mode switch uses no column.
class ReferenceDecoder {
public:
    ReferenceDecoder(ElevationGrid& grid, int rowShift, int columnShift)
        : grid_(grid), rowShift_(60 * rowShift), columnShift_(60 * columnShift) {}

    // The bytes taken before nothing further could reach the grid.
    std::size_t Decode(const Bytes& bytes) {
        std::size_t used = 0;
        for (; used < bytes.size() && !Exhausted(); ++used) {
            const std::uint8_t byte = bytes[used];
            NextColumn();
            if (byte == ModeOff || byte == ModeOn) {
                nibbleMode_ = byte == ModeOn;
                --column_;
            } else if (nibbleMode_) {
                const auto first = static_cast<std::int16_t>(grid_.Carry() + (byte >> 4) - 7);
                Put(column_, first);
                Put(column_ + 1, static_cast<std::int16_t>(first + (byte & 0x0F) - 7));
                ++column_;
            } else {
                Put(column_, byte);
            }
        }
        return used;
    }

private:
    void NextColumn() {
        if (++column_ >= GridColumns) {
            column_ = 0;
            ++row_;
        }
    }
    bool Exhausted() const {
        const std::int64_t next = column_ + 1 >= GridColumns ? row_ + 1 : row_;
        return next >= GridRows && next - rowShift_ >= GridRows;
    }
    void Put(int fileColumn, std::int16_t value) {
        const std::int64_t gridRow = row_ - rowShift_;
        const bool inRows = gridRow >= 0 && gridRow < GridRows;
        grid_.Put(fileColumn - columnShift_, inRows ? static_cast<int>(gridRow) : -1, value);
    }

    ElevationGrid& grid_;
    int rowShift_;
    int columnShift_;
    int column_ = -1;
    std::int64_t row_ = 0;
    bool nibbleMode_ = false;
};

// Literals (never a code of another kind), mode switches and pairs in stretches of random
// length, so that pairs meet the row's end at both parities.
Bytes RandomStream(std::mt19937& random, std::size_t length) {
    Bytes bytes;
    bool nibbleMode = false;
    while (bytes.size() < length) {
        const auto stretch = static_cast<std::size_t>(random() % (random() % 8 == 0 ? 900 : 12));
        for (std::size_t i = 0; i < stretch; ++i) {
            std::uint8_t byte = static_cast<std::uint8_t>(random());
            if (nibbleMode && (byte == ModeOff || byte == ModeOn)) byte = 0x77;
            if (!nibbleMode && byte >= ModeOff && byte <= 250)
                byte = static_cast<std::uint8_t>(byte - 100);
            bytes.push_back(byte);
        }
        nibbleMode = random() % 2 == 0;
        bytes.push_back(nibbleMode ? ModeOn : ModeOff);
    }
    return bytes;
}

struct ShiftCase {
    std::string name;
    int rowShift;
    int columnShift;
};

class NibbleStreams : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(NibbleStreams, DecodeAsTheCodeRulesOneAtATime) {
    const ShiftCase& c = GetParam();
    std::mt19937 random(20240622);
    auto decoded = std::make_unique<ElevationGrid>();
    auto expected = std::make_unique<ElevationGrid>();
    for (int round = 0; round < 12; ++round) {
        // Some end inside the grid, some run on past its last row.
        const Bytes bytes = RandomStream(random, random() % 200000);
        decoded->Clear();
        expected->Clear();
        MapCodeDecoder decoder(*decoded, c.rowShift, c.columnShift);
        const std::size_t used = decoder.DecodeCodes(bytes);
        const std::size_t expectedUsed =
            ReferenceDecoder(*expected, c.rowShift, c.columnShift).Decode(bytes);
        ASSERT_EQ(used, expectedUsed) << "round " << round;
        ASSERT_EQ(decoded->Carry(), expected->Carry()) << "round " << round;
        ASSERT_TRUE(decoded->Codes() == expected->Codes()) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(MapFile, NibbleStreams,
                         ::testing::Values(ShiftCase{"unshifted", 0, 0},
                                           ShiftCase{"south_east", 1, 1},
                                           ShiftCase{"north_west", -1, -1},
                                           ShiftCase{"north_east", -1, 1},
                                           ShiftCase{"south_west", 1, -1}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
