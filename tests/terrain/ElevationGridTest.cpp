/*
 * Pins how the program-wide elevation grid stores, reads and substitutes sample codes, and how the
 * carry value moves with them. A store keeps the low eight bits in the cell and the full value in
 * the carry; a raw read leaves the carry alone, while a substituted or ground read sets it to its
 * own result. A marker's substituted value comes from that carry, so the order of stores and reads
 * matters. To set the carry without changing a cell, tests store at (-1, -1), outside the grid.
 */
#include "terrain/ElevationGrid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The grid outlives a single test, so it is reset on both sides: no test sees codes from an
// earlier one or leaves its own behind.
class ElevationGridTest : public ::testing::Test {
protected:
    void SetUp() override { ResetElevationGrid(); }
    void TearDown() override { ResetElevationGrid(); }
};

struct StoreCase {
    std::int16_t value;
    std::int16_t stored;
};

TEST_F(ElevationGridTest, StoresLowEightBitsAndCarriesFullValue) {
    const StoreCase cases[] = {{0, 0},    {100, 100},   {255, 255},  {256, 0},
                               {-1, 255}, {32767, 255}, {-32768, 0}, {300, 44}};
    // The cell holds the value modulo 256: 300 - 256 = 44, and -1 becomes 255. The carry keeps 300
    // or -1 as given.
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.value);
        PutElevation(12, 34, c.value);
        EXPECT_EQ(ElevationCarry(), c.value);
        EXPECT_EQ(GetElevation(34, 12, 0), c.stored);
    }
}

TEST_F(ElevationGridTest, ArgumentOrdersDifferBetweenPutAndGet) {
    PutElevation(/*column*/ 5, /*row*/ 7, 33);
    EXPECT_EQ(GetElevation(/*row*/ 7, /*column*/ 5, 0), 33);
    // Row 5, column 7 was never written, so a zero here shows that the two calls really take row
    // and column in opposite orders.
    EXPECT_EQ(GetElevation(5, 7, 0), 0);
    // The last cell of the grid. With the arguments swapped it would be row 599, outside the grid,
    // and the read would give 0.
    PutElevation(599, 299, 9);
    EXPECT_EQ(GetElevation(299, 599, 0), 9);
}

struct Position {
    std::int16_t column;
    std::int16_t row;
};
// Columns run 0 to 599 and rows 0 to 299. A flat index alone would not catch all of these: column
// 600 of row 0 would land on row 1, column 0. The 16-bit extremes check that large offsets are
// refused too.
const Position OutsidePositions[] = {{0, 300}, {600, 0},    {-1, 0},     {0, -1},
                                     {-1, -1}, {32767, 10}, {10, -32768}};

TEST_F(ElevationGridTest, StoreOutsideChangesOnlyTheCarry) {
    PutElevation(0, 0, 17);
    PutElevation(599, 299, 18);
    // The whole grid is compared afterwards, so a stray store shows wherever it lands.
    const auto before = ProgramElevationGrid().Codes();
    for (const Position& p : OutsidePositions) {
        PutElevation(p.column, p.row, 77);
        EXPECT_EQ(ElevationCarry(), 77);
        PutElevation(p.column, p.row, -5);
        EXPECT_EQ(ElevationCarry(), -5);
    }
    EXPECT_EQ(ProgramElevationGrid().Codes(), before);
}

TEST_F(ElevationGridTest, ReadOutsideGivesZeroAndSubstitutedReadSetsCarry) {
    for (const Position& p : OutsidePositions) {
        // Set again for each position, because the substituted read at the end of the previous
        // round left the carry at 0.
        PutElevation(0, 0, 100);
        EXPECT_EQ(GetElevation(p.row, p.column, 0), 0);
        EXPECT_EQ(ElevationCarry(), 100) << "a raw read leaves the carry";
        EXPECT_EQ(GetElevation(p.row, p.column, 1), 0);
        EXPECT_EQ(ElevationCarry(), 0);
    }
}

struct SubstituteCase {
    std::int16_t code;
    std::int16_t substituted;  // with the carry at 77 before the read
};

TEST_F(ElevationGridTest, SubstitutionReplacesSpecialCodes) {
    const SubstituteCase cases[] = {{0, 0},        {42, 42},     {251, 251},      {LakeCode, 42},
                                    {GreyCode, 1}, {SeaCode, 0}, {MarkerCode, 77}};
    // A lake reads as 42, grey as 1 and sea as 0, whatever the carry; a marker gives the carry
    // itself, here 77. Ordinary codes, up to 251 here, come back unchanged.
    for (const SubstituteCase& c : cases) {
        SCOPED_TRACE(c.code);
        PutElevation(3, 4, c.code);
        EXPECT_EQ(GetElevation(4, 3, 0), c.code);
        // The store of the code above also set the carry, so it has to be set to 77 after that
        // store and before the reads.
        PutElevation(-1, -1, 77);
        EXPECT_EQ(GetElevation(4, 3, 0), c.code) << "raw read";
        EXPECT_EQ(ElevationCarry(), 77);
        EXPECT_EQ(GetElevation(4, 3, -1), c.substituted) << "any nonzero flag substitutes";
        EXPECT_EQ(ElevationCarry(), c.substituted);
    }
}

TEST_F(ElevationGridTest, MarkerContinuesWhateverWasReadBefore) {
    PutElevation(2, 0, MarkerCode);
    EXPECT_EQ(GetElevation(0, 2, 1), MarkerCode) << "the first read after a store gets the store";
    // Reading an ordinary zero cell moves the carry from the marker code to 0, which is what the
    // marker then gives.
    EXPECT_EQ(GetElevation(0, 0, 1), 0);
    EXPECT_EQ(GetElevation(0, 2, 1), 0);

    const std::int16_t codes[] = {100, MarkerCode, MarkerCode, LakeCode, MarkerCode};
    for (std::int16_t column = 0; column < 5; ++column)
        PutElevation(column, 1, codes[column]);
    std::vector<std::int16_t> read;
    for (std::int16_t column = 0; column < 5; ++column)
        read.push_back(GetElevation(1, column, 1));
    // Read from west to east, the markers repeat the 100 before them; the lake then sets the carry
    // to 42, and the last marker repeats that.
    EXPECT_EQ(read, (std::vector<std::int16_t>{100, 100, 100, 42, 42}));
}

// Ground reads, as the views draw heights: a marker takes its nearest non-marker neighbour.
class GroundElevationTest : public ElevationGridTest {
protected:
    // A 9 x 9 patch at rows and columns 100..108 of the given codes ('M' a marker, digits tens
    // of hundreds of feet, '.' zero, 'L' a lake, 'S' sea), the rest of the grid 0.
    void Patch(const std::vector<const char*>& rows) {
        // The patch's north-west corner is row 100, column 100, far enough in that a search around
        // it stays inside the grid. A digit is multiplied by ten, so '7' is stored as 70.
        for (std::size_t r = 0; r < rows.size(); ++r) {
            for (int c = 0; rows[r][c] != '\0'; ++c) {
                const char ch = rows[r][c];
                const std::int16_t code = ch == 'M'   ? MarkerCode
                                          : ch == 'L' ? LakeCode
                                          : ch == 'S' ? SeaCode
                                          : ch == '.' ? 0
                                                      : static_cast<std::int16_t>((ch - '0') * 10);
                PutElevation(static_cast<std::int16_t>(100 + c), static_cast<std::int16_t>(100 + r),
                             code);
            }
        }
    }
};

struct GroundCase {
    const char* name;
    std::vector<const char*> patch;
    int row, column;     // within the patch
    std::int16_t carry;  // stored just before the read
    std::int16_t expected;
};

class GroundElevationCases : public GroundElevationTest,
                             public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundElevationCases, MarkerTakesTheNearestRealGround) {
    const GroundCase& c = GetParam();
    Patch(c.patch);
    // This must follow Patch, whose last store leaves its own code in the carry.
    PutElevation(-1, -1, c.carry);
    const auto row = static_cast<std::int16_t>(100 + c.row);
    const auto column = static_cast<std::int16_t>(100 + c.column);
    EXPECT_EQ(GetGroundElevation(row, column), c.expected);
    EXPECT_EQ(ElevationCarry(), c.expected) << "a ground read moves the carry value";
}

// The carry of 99 matches no code in the patches, so a result of 99 can only mean that the search
// found nothing. In "MM3" the cells north and south of the marker are 0, so the expected 30 also
// shows that east is tried before them. The seven-row patch has its only real ground three rows
// south of the centre; in the nine-row patch everything within four cells is a marker.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroundElevationCases,
    ::testing::Values(
        GroundCase{"PlainSampleAsSubstituted", {"5"}, 0, 0, 99, 50},
        GroundCase{"LakeAsSubstituted", {"L"}, 0, 0, 99, 42},
        GroundCase{"WestNeighbourFirst", {"4M6"}, 0, 1, 99, 40},
        // A border along a row: its own row holds only markers, so the ground north of it counts.
        GroundCase{"RunAlongARowTakesTheNorth", {"1111111", "MMMMMMM", "2222222"}, 1, 3, 99, 10},
        GroundCase{"NorthAMarkerTakesTheSouth", {"MMMMMMM", "MMMMMMM", "2222222"}, 1, 3, 99, 20},
        GroundCase{"EastWhenWestIsAMarker", {"MM3"}, 0, 1, 99, 30},
        GroundCase{"SeaNeighbourReadsAsSeaLevel", {"SM"}, 0, 1, 99, 0},
        GroundCase{"ThreeAwayStillFound",
                   {"MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM", "MMMMMMM", "MMM7MMM"},
                   3,
                   3,
                   99,
                   70},
        GroundCase{"NoneWithinReachKeepsTheCarry",
                   {"MMMMMMMMM", "MMMMMMMMM", "MMMMMMMMM", "MMMMMMMMM", "MMMMMMMMM", "MMMMMMMMM",
                    "MMMMMMMMM", "MMMMMMMMM", "MMMMMMMMM"},
                   4,
                   4,
                   99,
                   99}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GroundElevationTest, MarkerAtTheGridsEdgeLooksInward) {
    PutElevation(0, 0, MarkerCode);
    PutElevation(1, 0, MarkerCode);  // east of it; west and north lie outside
    PutElevation(0, 1, 80);          // south of it
    PutElevation(-1, -1, 99);
    // The cells outside to the west and north are passed over: taken as ground they would give 0,
    // not the 80 to the south.
    EXPECT_EQ(GetGroundElevation(0, 0), 80);
}

TEST_F(GroundElevationTest, OutsideTheGridReadsZero) {
    // With the carry at 99, a result of 0 shows that a position outside the grid is not treated
    // like a marker with no ground in reach.
    PutElevation(-1, -1, 99);
    EXPECT_EQ(GetGroundElevation(300, 0), 0);
    EXPECT_EQ(GetGroundElevation(-1, -1), 0);
}

}  // namespace
