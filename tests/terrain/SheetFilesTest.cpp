// Loading a sheet's map files from the current directory into the program-wide grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "TempDirectory.h"
#include "terrain/ElevationGrid.h"
#include "terrain/MapCodeDecoder.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/MapStreamReader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The four slots of the sheet whose north-west corner is 39 N, 122 W.
const MapFileSlots SlotsOf39N122W = {
    {{40, 125, 1, 3}, {40, 115, 1, -7}, {35, 125, -4, 3}, {35, 115, -4, -7}}};
const MapFileSlots AlignedSheet = {{{50, 125, 0, 0}, {}, {}, {}}};

std::string FileName(const MapFileSlot& slot) {
    return std::to_string(slot.fileLatitude) + std::to_string(slot.fileLongitude) + ".dat";
}

// Every whole-degree block of file slot gets its own value.
std::uint8_t BlockValue(int slot, int fileRow, int fileColumn) {
    return static_cast<std::uint8_t>(20 + 50 * slot + 10 * (fileRow / 60) + fileColumn / 60);
}

// A complete file of value runs, ending each row with nibble pairs that lean on the carry.
Bytes BlockFile(int slot) {
    Bytes bytes;
    for (int row = 0; row < GridRows; ++row) {
        for (int block = 0; block < 9; ++block)
            bytes.insert(bytes.end(), {250, BlockValue(slot, row, block * 60), 60});
        bytes.insert(bytes.end(), {250, BlockValue(slot, row, 540), 2, 225});
        bytes.insert(bytes.end(), 29, 0x77);  // steps 0, 0
        bytes.push_back(224);
    }
    return bytes;
}

// Raw code of the program-wide grid.
int CodeAt(int column, int row) {
    return ProgramElevationGrid().Raw(row, column);
}

std::array<ElevationCode, GridSamples> Uniform(ElevationCode code) {
    std::array<ElevationCode, GridSamples> codes{};
    codes.fill(code);
    return codes;
}

// Junk that a load must not depend on, and a carry to match.
// The same blocks, but each row's last run goes 195 samples past the row end.
Bytes BlockFileSpillingPastRowEnds(int slot) {
    Bytes bytes;
    for (int row = 0; row < GridRows; ++row)
        for (int block = 0; block < 10; ++block)
            bytes.insert(bytes.end(), {250, BlockValue(slot, row, block * 60),
                                       static_cast<std::uint8_t>(block < 9 ? 60 : 255)});
    return bytes;
}

void FillGrid(std::uint32_t seed) {
    std::mt19937 random(seed);
    for (int column = 0; column < GridColumns; ++column)
        for (int row = 0; row < GridRows; ++row)
            ProgramElevationGrid().Put(column, row, static_cast<std::int16_t>(random() % 256));
    PutElevation(-1, -1, static_cast<std::int16_t>(random()));
}

class SheetFiles : public ::testing::Test {
protected:
    void SetUp() override { ResetElevationGrid(); }
    void TearDown() override { ResetElevationGrid(); }
    void WriteBlockFiles(const MapFileSlots& slots) {
        for (int slot = 0; slot < 4; ++slot)
            TempDirectory::Write(FileName(slots[slot]), BlockFile(slot));
    }
    TempDirectory directory;
};

// The value the grid must hold at (column, row): that of the one slot covering it, or SeaCode
// when that slot's file is missing.
std::uint8_t Expected(const MapFileSlots& slots, int column, int row, int missingSlot) {
    int found = -1;
    std::uint8_t value = 0;
    for (int slot = 0; slot < 4; ++slot) {
        if (slots[slot].IsEmpty()) continue;
        const int fileRow = row + 60 * slots[slot].rowShift;
        const int fileColumn = column + 60 * slots[slot].columnShift;
        if (fileRow < 0 || fileRow >= GridRows || fileColumn < 0 || fileColumn >= GridColumns)
            continue;
        EXPECT_EQ(found, -1) << "slots overlap at " << column << "," << row;
        found = slot;
        value = slot == missingSlot ? SeaCode : BlockValue(slot, fileRow, fileColumn);
    }
    EXPECT_NE(found, -1) << "no slot covers " << column << "," << row;
    return value;
}

void ExpectSheet(const MapFileSlots& slots, int missingSlot) {
    int wrong = 0;
    for (int column = 0; column < GridColumns; ++column) {
        for (int row = 0; row < GridRows; ++row) {
            const std::uint8_t expected = Expected(slots, column, row, missingSlot);
            if (CodeAt(column, row) != expected && ++wrong <= 5)
                ADD_FAILURE() << "at column " << column << " row " << row << ": "
                              << CodeAt(column, row) << " instead of " << int{expected};
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(SheetFiles, FourShiftedFilesMakeUpTheSheet) {
    WriteBlockFiles(SlotsOf39N122W);
    FillGrid(1);
    DecodeSheetFiles(SlotsOf39N122W);
    ExpectSheet(SlotsOf39N122W, -1);
}

TEST_F(SheetFiles, SpillPastRowEndsIsOverwrittenByTheSlotDecodedLater) {
    // Slot 0's spill lands in slot 1's area; slot 1, present or missing, is decoded after it.
    for (const bool eastFilePresent : {true, false}) {
        WriteBlockFiles(SlotsOf39N122W);
        TempDirectory::Write(FileName(SlotsOf39N122W[0]), BlockFileSpillingPastRowEnds(0));
        if (!eastFilePresent) std::filesystem::remove(FileName(SlotsOf39N122W[1]));
        DecodeSheetFiles(SlotsOf39N122W);
        ExpectSheet(SlotsOf39N122W, eastFilePresent ? -1 : 1);
    }
}

TEST_F(SheetFiles, MissingFileBecomesSea) {
    WriteBlockFiles(SlotsOf39N122W);
    std::filesystem::remove(FileName(SlotsOf39N122W[1]));
    FillGrid(2);
    DecodeSheetFiles(SlotsOf39N122W);
    ExpectSheet(SlotsOf39N122W, 1);
}

TEST_F(SheetFiles, AnythingButAFileReadsAsMissing) {
    // A directory would open and read as empty, leaving the previous sheet in its area.
    WriteBlockFiles(SlotsOf39N122W);
    std::filesystem::remove(FileName(SlotsOf39N122W[1]));
    std::filesystem::create_directory(FileName(SlotsOf39N122W[1]));
    FillGrid(2);
    DecodeSheetFiles(SlotsOf39N122W);
    ExpectSheet(SlotsOf39N122W, 1);
}

TEST_F(SheetFiles, AllFilesMissingGivesAllSea) {
    FillGrid(3);
    DecodeSheetFiles(SlotsOf39N122W);
    EXPECT_EQ(ProgramElevationGrid().Codes(), Uniform(SeaCode));
    EXPECT_EQ(ElevationCarry(), SeaCode);
}

TEST_F(SheetFiles, AlignedSheetReadsOneFileUnshifted) {
    TempDirectory::Write("50125.dat", BlockFile(0));
    DecodeSheetFiles(AlignedSheet);
    ExpectSheet(AlignedSheet, -1);
}

TEST_F(SheetFiles, EmptySlotsAreSkipped) {
    FillGrid(4);
    const auto before = ProgramElevationGrid().Codes();
    DecodeSheetFiles({{{0, 125, 0, 0}, {50, 0, 0, 0}, {}, {}}});
    EXPECT_EQ(ProgramElevationGrid().Codes(), before);
}

TEST_F(SheetFiles, LoadingTwiceGivesTheSameGridWhateverItHeld) {
    WriteBlockFiles(SlotsOf39N122W);
    FillGrid(5);
    DecodeSheetFiles(SlotsOf39N122W);
    const auto first = ProgramElevationGrid().Codes();
    FillGrid(6);
    DecodeSheetFiles(SlotsOf39N122W);
    EXPECT_EQ(ProgramElevationGrid().Codes(), first);
}

TEST_F(SheetFiles, ShortFileLeavesTheRestOfTheGrid) {
    TempDirectory::Write("50125.dat", Bytes(700, 5));
    FillGrid(7);
    const auto before = ProgramElevationGrid().Codes();
    DecodeSheetFiles(AlignedSheet);
    for (int sample = 0; sample < 700; ++sample)
        ASSERT_EQ(CodeAt(sample % 600, sample / 600), 5) << sample;
    for (int column = 100; column < GridColumns; ++column)
        ASSERT_EQ(CodeAt(column, 1), before[column * GridRows + 1]) << column;
}

TEST_F(SheetFiles, RowsPastTheFileEndLandAtTheirGridRows) {
    // 360 rows in a file shifted one degree north: its rows 300 to 359 fall on grid rows 240 to
    // 299, where the slot south of it would overwrite them.
    TempDirectory::Write("50125.dat", Bytes(360 * GridColumns, 7));
    FillGrid(8);
    DecodeSheetFiles({{{50, 125, 1, 0}, {}, {}, {}}});
    EXPECT_EQ(ProgramElevationGrid().Codes(), Uniform(7));
}

// Bytes after a file's own rows that cannot reach the grid are not read: the grid and the carry
// value the next file starts from are those of the file without them.
struct TailCase {
    const char* name;
    MapFileSlot slot;
};

class FileTails : public SheetFiles, public ::testing::WithParamInterface<TailCase> {};

TEST_P(FileTails, BytesPastTheGridLeaveTheGridAndTheCarryAsTheFileAlone) {
    const MapFileSlots slots = {{GetParam().slot, {}, {}, {}}};
    const Bytes file = BlockFile(0);
    TempDirectory::Write(FileName(slots[0]), file);
    DecodeSheetFiles(slots);
    const auto grid = ProgramElevationGrid().Codes();
    const std::int16_t carry = ElevationCarry();
    ASSERT_EQ(carry, BlockValue(0, GridRows - 1, GridColumns - 1)) << "the file's last sample";

    Bytes longer = file;
    longer.insert(longer.end(), {5, 250, 77, 200, 225, 0x12, 224, 6});
    longer.resize(longer.size() + 100000, 3);
    TempDirectory::Write(FileName(slots[0]), longer);
    FillGrid(11);
    DecodeSheetFiles(slots);
    EXPECT_EQ(ElevationCarry(), carry);
    // The part of the grid the slot covers.
    for (int column = 0; column < GridColumns; ++column)
        for (int row = 0; row < GridRows - 60 * std::abs(slots[0].rowShift); ++row)
            ASSERT_EQ(CodeAt(column, row + (slots[0].rowShift < 0 ? 240 : 0)),
                      grid[static_cast<std::size_t>(column * GridRows + row +
                                                    (slots[0].rowShift < 0 ? 240 : 0))])
                << column << "," << row;
}

INSTANTIATE_TEST_SUITE_P(MapFile, FileTails,
                         ::testing::Values(TailCase{"Aligned", {50, 125, 0, 0}},
                                           // Its rows 60 to 299 lie south of the sheet; the carry
                                           // still comes from its last row.
                                           TailCase{"FileSouthOfTheSheet", {35, 125, -4, 0}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Counts the bytes a decoder asks for.
class CountingSource : public ByteSource {
public:
    explicit CountingSource(const Bytes& bytes) : bytes_(bytes) {}
    std::size_t Read(std::span<std::uint8_t> into) override {
        const std::size_t count = std::min(into.size(), bytes_.size() - offset_);
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset_), count, into.begin());
        offset_ += count;
        return count;
    }
    std::size_t Taken() const { return offset_; }

private:
    const Bytes& bytes_;
    std::size_t offset_ = 0;
};

TEST_F(SheetFiles, ReadingStopsOnceNoByteCanReachTheGrid) {
    Bytes file = BlockFile(0);
    const std::size_t own = file.size();
    file.resize(own + 10 * MapChunkBytes, 0);
    CountingSource source(file);
    MapCodeDecoder decoder(ProgramElevationGrid(), 0, 0);
    MapReadBuffer buffer{};
    DecodeMapStream(source, decoder, buffer);
    EXPECT_LE(source.Taken(), own + MapChunkBytes) << "at most the chunk holding the file's end";
}

struct ChunkCase {
    std::string name;
    int padding;  // no-sample bytes before the code
    Bytes tail;
    Bytes rowStart;  // then the grid's earlier 9s
};

std::ostream& operator<<(std::ostream& out, const ChunkCase& c) {
    return out << c.name;
}

class ChunkBoundaries : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(ChunkBoundaries, CodeReadsOnPastTheChunk) {
    TempDirectory directory;
    ResetElevationGrid();
    const ChunkCase& c = GetParam();
    Bytes file(static_cast<std::size_t>(c.padding), 224);
    file.insert(file.end(), c.tail.begin(), c.tail.end());
    TempDirectory::Write("50125.dat", file);
    for (int row = 0; row < 2; ++row)
        ProgramElevationGrid().PutRun(0, row, 9, GridColumns);

    DecodeSheetFiles(AlignedSheet);

    Bytes expected = c.rowStart;
    expected.resize(GridColumns, 9);
    Bytes rowZero;
    for (int column = 0; column < GridColumns; ++column)
        rowZero.push_back(static_cast<std::uint8_t>(CodeAt(column, 0)));
    EXPECT_EQ(rowZero, expected);
    EXPECT_EQ(CodeAt(0, 1), 9);
    ResetElevationGrid();
}

INSTANTIATE_TEST_SUITE_P(
    MapFile, ChunkBoundaries,
    ::testing::Values(
        ChunkCase{"run_in_last_byte", 11999, {241, 3, 5}, {7, 7, 7, 5}},
        ChunkCase{"triple_in_last_byte", 11999, {233, 50, 5}, {50, 50, 49, 5}},
        ChunkCase{"value_run_in_last_byte", 11999, {250, 42, 3, 5}, {42, 42, 42, 5}},
        ChunkCase{"value_run_in_second_to_last_byte", 11998, {250, 42, 3, 5}, {42, 42, 42, 5}},
        ChunkCase{"value_run_in_third_to_last_byte", 11997, {250, 42, 3, 5}, {42, 42, 42, 5}},
        ChunkCase{"literal_starts_the_next_chunk", 12000, {5, 6}, {5, 6}},
        ChunkCase{"file_ends_inside_a_triple", 11999, {231}, {0, 1, 1}},
        ChunkCase{"file_ends_inside_a_value_run", 11998, {250, 42}, {}},
        ChunkCase{"short_file_ends_inside_a_triple", 10, {236}, {0, 255, 254}}),
    [](const auto& test) { return test.param.name; });

TEST(SheetFileBytes, FileAndMemoryDecodeAlike) {
    TempDirectory directory;
    std::mt19937 random(42);
    for (std::size_t size : {1u, 11999u, 12000u, 12001u, 24002u, 70000u}) {
        Bytes bytes(size);
        for (std::uint8_t& byte : bytes)
            byte = static_cast<std::uint8_t>(random() % 256);
        TempDirectory::Write("50125.dat", bytes);
        ResetElevationGrid();
        DecodeSheetFiles(AlignedSheet);
        const Bytes fromMemory = DecodeMapFileBytes(bytes);
        int wrong = 0;
        for (int sample = 0; sample < GridSamples; ++sample)
            if (CodeAt(sample % 600, sample / 600) != fromMemory[sample]) ++wrong;
        EXPECT_EQ(wrong, 0) << size << " bytes";
    }
    ResetElevationGrid();
}

}  // namespace
