// Code families, nibble mode and the row rule, decoded from bytes in memory.
#include "terrain/MapFileDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "terrain/ElevationCode.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<std::uint8_t> Row(const std::vector<std::uint8_t>& samples, int row) {
    // The samples lie row by row, 600 to a row, so row 1 starts at index 600. The vector must
    // reach the end of the row asked for.
    const auto first = samples.begin() + row * GridColumns;
    return {first, first + GridColumns};
}

// The expected start of a row; the rest of the row is 0.
std::vector<std::uint8_t> RowStartingWith(std::vector<std::uint8_t> start) {
    start.resize(GridColumns, 0);
    return start;
}

struct CodeCase {
    std::string name;
    Bytes bytes;
    Bytes rowZero;
};

// GoogleTest prints a parameter through this operator, so a failure shows the case's name instead
// of its raw bytes.
std::ostream& operator<<(std::ostream& out, const CodeCase& c) {
    return out << c.name;
}

class CodeFamilies : public ::testing::TestWithParam<CodeCase> {};

TEST_P(CodeFamilies, DecodeToTheirSamples) {
    const CodeCase& c = GetParam();
    const auto samples = DecodeMapFileBytes(c.bytes);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(GridSamples));
    EXPECT_EQ(Row(samples, 0), RowStartingWith(c.rowZero));
    // Each case fits in row 0, so anything in row 1 would mean a code wrote too many samples or
    // moved on a row too early.
    EXPECT_EQ(Row(samples, 1), RowStartingWith({}));
}

// In nibble mode each half of a byte is a step of its value less 7 from the sample before. After
// 100, byte 121 (0x79) steps 0 and +2 to give 100 and 102, then 138 (0x8A) steps +1 and +3 to give
// 103 and 106. Codes 230 to 239 write three samples around the byte that follows, and a missing
// byte counts as 0, so a lone 230 gives 0, 1, 0. A run cut off before its count writes nothing.
INSTANTIATE_TEST_SUITE_P(
    MapFile, CodeFamilies,
    ::testing::Values(
        CodeCase{"literals",
                 {0, 223, 226, 229, 251, 252, 253, 254, 255},
                 {0, 223, 226, 229, 251, 252, 253, 254, 255}},
        CodeCase{"literal_then_triple", {100, 234, 50}, {100, 50, 50, 50}},
        CodeCase{"every_delta_triple",
                 {230, 50, 231, 50, 232, 50, 233, 50, 234, 50,
                  235, 50, 236, 50, 237, 50, 238, 50, 239, 50},
                 {50, 51, 50, 50, 51, 51, 50, 51, 52, 50, 50, 49, 50, 50, 50,
                  50, 50, 51, 50, 49, 48, 50, 49, 49, 50, 49, 50, 50, 48, 48}},
        CodeCase{"triples_wrap_at_byte_ends", {239, 0, 232, 255}, {0, 254, 254, 255, 0, 1}},
        CodeCase{"every_fixed_run",
                 {240, 1, 241, 1, 242, 1, 243, 1, 244, 1, 245, 1, 246, 1, 247, 1, 248, 2, 249, 2},
                 {8, 7, 6, 5, 4, 3, 2, 1, GreyCode, GreyCode, SeaCode, SeaCode}},
        CodeCase{"value_run", {250, 230, 4, 250, 255, 1}, {230, 230, 230, 230, 255}},
        CodeCase{"empty_runs_take_no_column", {250, 42, 0, 241, 3, 240, 0, 9}, {7, 7, 7, 9}},
        CodeCase{"nibble_pairs_from_the_carry",
                 {100, 225, 121, 138, 224, 60},
                 {100, 100, 102, 103, 106, 60}},
        CodeCase{"run_codes_are_pairs_in_nibble_mode",
                 {100, 225, 240, 250, 230},
                 {100, 108, 101, 109, 112, 119, 118}},
        CodeCase{"nibble_steps_wrap_through_zero", {0, 225, 0x00, 0xFF}, {0, 249, 242, 250, 2}},
        CodeCase{"mode_switches_repeat_harmlessly", {224, 225, 225, 5, 224, 224, 6}, {249, 247, 6}},
        CodeCase{"cut_off_triple_reads_zero", {7, 230}, {7, 0, 1, 0}},
        CodeCase{"cut_off_runs_give_nothing", {7, 250, 9}, {7}},
        CodeCase{"cut_off_fixed_run_gives_nothing", {7, 241}, {7}}),
    [](const auto& test) { return test.param.name; });

// Builds a file: count copies of a literal byte, then the tail.
Bytes Literals(int count, std::uint8_t value, const Bytes& tail = {}) {
    // Also used to build expected rows. For a file, the value must be one that decodes as itself,
    // such as 1, 3 or 40 here.
    Bytes bytes(static_cast<std::size_t>(count), value);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

TEST(MapFileRows, CodeAfterTheRowEndStartsTheNextRow) {
    const auto samples = DecodeMapFileBytes(Literals(600, 1, {234, 50}));
    EXPECT_EQ(samples[599], 1);
    EXPECT_EQ(Row(samples, 1), RowStartingWith({50, 50, 50}));
}

TEST(MapFileRows, CodeCrossingTheRowEndDropsItsSpillAndEndsTheRow) {
    // The 598 literals end at column 597, so the triple 50, 51, 52 has room for two samples. The 9
    // still starts row 1 at its first column.
    const auto samples = DecodeMapFileBytes(Literals(598, 1, {232, 50, 9}));
    EXPECT_EQ(samples[597], 1);
    EXPECT_EQ(samples[598], 50);
    EXPECT_EQ(samples[599], 51);
    EXPECT_EQ(Row(samples, 1), RowStartingWith({9})) << "the spilled 52 is not wrapped";
}

TEST(MapFileRows, LongRunPastTheRowEndFillsOnlyItsRow) {
    // After 500 literals the run of 255 has room for 100 samples; the other 155 are dropped, not
    // carried into row 1.
    const auto samples = DecodeMapFileBytes(Literals(500, 1, {250, 77, 255, 9}));
    EXPECT_EQ(Row(samples, 0), Literals(500, 1, Bytes(100, 77)));
    EXPECT_EQ(Row(samples, 1), RowStartingWith({9}));
}

TEST(MapFileRows, CodeWithoutSampleAtTheRowEndKeepsTheNewRow) {
    // Each of these writes no sample: mode switches and runs of length zero. None may use up the
    // first column of row 1, or the 9 would land one column late.
    for (const Bytes& noSample : {Bytes{224}, Bytes{225, 224}, Bytes{241, 0}, Bytes{250, 5, 0}}) {
        Bytes tail = noSample;
        tail.push_back(9);
        const auto samples = DecodeMapFileBytes(Literals(600, 1, tail));
        EXPECT_EQ(Row(samples, 1), RowStartingWith({9})) << int{noSample[0]};
        EXPECT_EQ(samples[599], 1);
    }
}

TEST(MapFileRows, CodeWithoutSampleInsideARowGivesBackItsColumn) {
    // Column 599 is still free after 599 literals. The empty run and both switches leave it so,
    // and the 9 takes it.
    const auto samples = DecodeMapFileBytes(Literals(599, 1, {241, 0, 225, 224, 9, 8}));
    EXPECT_EQ(samples[599], 9);
    EXPECT_EQ(Row(samples, 1), RowStartingWith({8}));
}

TEST(MapFileRows, NibblePairsContinueAcrossRows) {
    // The carry at the start of row 1 is the last sample of row 0.
    const auto samples = DecodeMapFileBytes(Literals(600, 40, {225, 0x88}));
    // Each half of 0x88 is 8 - 7 = +1, so 40 leads to 41 and then 42.
    EXPECT_EQ(Row(samples, 1), RowStartingWith({41, 42}));
}

TEST(MapFileLength, ShortFileLeavesTheRestZero) {
    const auto samples = DecodeMapFileBytes(Literals(700, 3));
    // Index 699 is row 1, column 99, the last sample the file supplies.
    EXPECT_EQ(samples[699], 3);
    EXPECT_EQ(samples[700], 0);
    EXPECT_EQ(samples.back(), 0);
}

TEST(MapFileLength, SamplesPastTheLastRowAreDropped) {
    // The first 180000 literals fill the grid exactly; the 1000 fours after them must neither
    // lengthen the result nor overwrite a sample.
    const auto samples = DecodeMapFileBytes(Literals(GridSamples, 3, Literals(1000, 4)));
    EXPECT_EQ(samples, Bytes(GridSamples, 3));
}

TEST(MapFileLength, EmptyFileGivesZeros) {
    EXPECT_EQ(DecodeMapFileBytes({}), Bytes(GridSamples, 0));
}

}  // namespace
