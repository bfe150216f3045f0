#include "terrain/ElevationGrid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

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
    EXPECT_EQ(GetElevation(5, 7, 0), 0);
    PutElevation(599, 299, 9);
    EXPECT_EQ(GetElevation(299, 599, 0), 9);
}

struct Position {
    std::int16_t column;
    std::int16_t row;
};
const Position OutsidePositions[] = {{0, 300}, {600, 0},    {-1, 0},     {0, -1},
                                     {-1, -1}, {32767, 10}, {10, -32768}};

TEST_F(ElevationGridTest, StoreOutsideChangesOnlyTheCarry) {
    PutElevation(0, 0, 17);
    PutElevation(599, 299, 18);
    const auto before = ProgramElevationGrid().codes();
    for (const Position& p : OutsidePositions) {
        PutElevation(p.column, p.row, 77);
        EXPECT_EQ(ElevationCarry(), 77);
        PutElevation(p.column, p.row, -5);
        EXPECT_EQ(ElevationCarry(), -5);
    }
    EXPECT_EQ(ProgramElevationGrid().codes(), before);
}

TEST_F(ElevationGridTest, ReadOutsideGivesZeroAndSubstitutedReadSetsCarry) {
    for (const Position& p : OutsidePositions) {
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
    for (const SubstituteCase& c : cases) {
        SCOPED_TRACE(c.code);
        PutElevation(3, 4, c.code);
        EXPECT_EQ(GetElevation(4, 3, 0), c.code);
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
    EXPECT_EQ(GetElevation(0, 0, 1), 0);
    EXPECT_EQ(GetElevation(0, 2, 1), 0);

    const std::int16_t codes[] = {100, MarkerCode, MarkerCode, LakeCode, MarkerCode};
    for (std::int16_t column = 0; column < 5; ++column)
        PutElevation(column, 1, codes[column]);
    std::vector<std::int16_t> read;
    for (std::int16_t column = 0; column < 5; ++column)
        read.push_back(GetElevation(1, column, 1));
    EXPECT_EQ(read, (std::vector<std::int16_t>{100, 100, 100, 42, 42}));
}

}  // namespace
