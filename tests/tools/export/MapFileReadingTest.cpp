// Map files read for export: whole files pass, and a file that is not whole is refused with
// where it goes wrong.

#include "import/MapFileReading.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ExportSupport.h"
#include "TempDirectory.h"
#include "terrain/MapFileEncoder.h"

namespace orovia::exporting::testing {
namespace {

using import::CheckMapFileBytes;
using import::ReadMapFileSamples;
using Bytes = std::vector<std::uint8_t>;

// One row of 600 samples of 10 as three value runs (255 + 255 + 90).
const Bytes RunRow = {250, 10, 255, 250, 10, 255, 250, 10, 90};

// Each row takes 9 bytes, which gives the byte positions expected below: row r starts at byte 9 *
// r. `tail` follows the last whole row and may be a further row, a surplus or a code cut short.
Bytes Rows(int count, Bytes tail = {}) {
    Bytes bytes;
    for (int i = 0; i < count; ++i)
        bytes.insert(bytes.end(), RunRow.begin(), RunRow.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

// A row in nibble mode: 300 pairs that stay at the carry value.
Bytes NibbleRow(int pairs) {
    // One byte for each pair of samples, plus one that opens nibble mode and one that closes it:
    // 300 pairs fill a row of 600 samples with 302 bytes.
    Bytes row(static_cast<std::size_t>(pairs) + 2, 0x77);
    row.front() = 225;
    row.back() = 224;
    return row;
}

struct MalformedCase {
    const char* name;
    Bytes bytes;
    const char* expected;  // part of the reason; empty when the file is whole
};

class MapFileCheckTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MapFileCheckTest, RefusesAFileThatIsNotWhole) {
    const MalformedCase& c = GetParam();
    const fileio::Status checked = CheckMapFileBytes(c.bytes);
    if (*c.expected == '\0') {
        EXPECT_TRUE(checked.Ok()) << checked.Error();
    } else {
        ASSERT_FALSE(checked.Ok());
        EXPECT_THAT(checked.Error(), ::testing::HasSubstr(c.expected));
    }
}

// One literal and 300 pairs make 601 samples: the last pair puts its first sample in column 599
// and its second beyond the row. The 299 rows before it make this row 299.
Bytes CrossingRow() {
    Bytes row = {10};  // a literal at column 0, then nibble pairs from column 1 to 600
    const Bytes pairs = NibbleRow(300);
    row.insert(row.end(), pairs.begin(), pairs.end());
    return Rows(299, row);
}

// The numbers follow from 600 samples and 9 bytes a row. 299 rows give 179400 samples; a 301st row
// starts at byte 300 * 9 = 2700. 255 + 255 + 91 is 601, and the run that goes too far starts at
// byte 6. For a cut code the position is where the code starts, 299 * 9 = 2691, not where the file
// ends. Runs of length zero after a full grid are accepted, but one more literal is not.
INSTANTIATE_TEST_SUITE_P(
    Files, MapFileCheckTest,
    ::testing::Values(
        MalformedCase{"Encoded", EncodeMapFile(SheetOf(10)), ""},
        MalformedCase{"RunsOfWholeRows", Rows(300), ""},
        MalformedCase{"LastRowInNibbles", Rows(299, NibbleRow(300)), ""},
        MalformedCase{"EmptyRunsGiveNoSamples", Rows(300, {250, 10, 0, 241, 0}), ""},
        MalformedCase{"Empty", {}, "ends after 0 of 180000 samples"},
        MalformedCase{"RowShort", Rows(299), "ends after 179400 of 180000 samples"},
        MalformedCase{"RowLong", Rows(301), "holds more than 180000 samples (byte 2700)"},
        MalformedCase{"LiteralBeyond", Rows(300, {10}), "holds more than 180000 samples"},
        MalformedCase{"RunPastRowEnd", Bytes{250, 10, 255, 250, 10, 255, 250, 10, 91},
                      "a code running past the end of row 0 (byte 6)"},
        MalformedCase{"NibblePairPastRowEnd", CrossingRow(), "past the end of row 299"},
        MalformedCase{"CutInsideValueRun", Rows(299, {250, 10}), "ends inside a code (byte 2691)"},
        MalformedCase{"CutInsideDeltaTriple", Rows(299, {230}), "ends inside a code"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(MapFileReadingTest, ReadsTheSamplesOfAWholeFile) {
    TempDirectory dir;
    std::vector<ElevationCode> samples = SheetOf(SeaCode);
    samples[At(0, 0)] = 7, samples[At(299, 599)] = LakeCode, samples[At(150, 300)] = MarkerCode;
    WriteMapFile("40125.dat", samples);
    const auto read = ReadMapFileSamples("40125.dat");
    ASSERT_TRUE(read.Ok()) << read.Error();
    ASSERT_TRUE(read.Value().has_value());
    EXPECT_EQ(*read.Value(), samples);
}

TEST(MapFileReadingTest, AMissingFileIsNoFileAndOtherFailuresNameTheFile) {
    TempDirectory dir;
    const auto missing = ReadMapFileSamples("40125.dat");
    ASSERT_TRUE(missing.Ok());
    EXPECT_FALSE(missing.Value().has_value());

    std::filesystem::create_directory("45125.dat");
    const auto directory = ReadMapFileSamples("45125.dat");
    ASSERT_FALSE(directory.Ok());
    EXPECT_EQ(directory.Error(), "45125.dat: is not a regular file");

    WriteBytes("35115.dat", Rows(2));
    const auto shortFile = ReadMapFileSamples("35115.dat");
    ASSERT_FALSE(shortFile.Ok());
    EXPECT_EQ(shortFile.Error(),
              "35115.dat: is not a whole map file: it ends after 1200 of 180000 samples");
}

}  // namespace
}  // namespace orovia::exporting::testing
