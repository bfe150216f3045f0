// The grid arithmetic: cells per degree, the 16-bit wrap and truncation toward zero, pinned at
// the edges where a slip (rounding, flooring, a wider field) would show.

#include <gtest/gtest.h>

#include <limits>

#include "terrain/GridArithmetic.h"

namespace {

TEST(CellsPerDegree, OneCellIsOneArcMinute) {
    EXPECT_EQ(CellsPerDegree, 60);
}

struct WrapCase {
    int value;
    std::int16_t stored;
};

// Values are taken modulo 65536 and read as signed: 70000 - 65536 = 4464, and 32768, one past the
// largest value, becomes -32768.
TEST(Wrap16, KeepsTheLowSixteenBitsAsSigned) {
    for (const WrapCase c :
         {WrapCase{0, 0}, WrapCase{-1, -1}, WrapCase{32767, 32767}, WrapCase{32768, -32768},
          WrapCase{-32768, -32768}, WrapCase{-32769, 32767}, WrapCase{65535, -1},
          WrapCase{65536, 0}, WrapCase{70000, 4464}, WrapCase{-70000, -4464}})
        EXPECT_EQ(Wrap16(c.value), c.stored) << c.value;
}

struct TruncateCase {
    double value;
    std::int32_t whole;
};

// Converting a double that does not fit to an integer is undefined in C++, so the limits need a
// rule of their own: 3e9 gives the largest value, -3e9 the smallest. Flooring would turn -2.9 into
// -3 rather than -2.
TEST(Truncate, TowardZeroAndSaturatingAtThirtyTwoBits) {
    constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    for (const TruncateCase c :
         {TruncateCase{2.9, 2}, TruncateCase{-2.9, -2}, TruncateCase{0.5, 0}, TruncateCase{-0.5, 0},
          TruncateCase{-1.5, -1}, TruncateCase{-2.5, -2}, TruncateCase{2147483646.9, 2147483646},
          TruncateCase{2147483647.0, Max}, TruncateCase{3e9, Max},
          TruncateCase{-2147483647.9, -2147483647}, TruncateCase{-2147483648.0, Min},
          TruncateCase{-3e9, Min}})
        EXPECT_EQ(Truncate(c.value), c.whole) << c.value;
    // NaN compares false with every limit, so range checks alone would not settle it; it has to
    // give 0.
    EXPECT_EQ(Truncate(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Truncate(std::numeric_limits<double>::infinity()), Max);
}

struct Truncate16Case {
    double value;
    std::int16_t stored;
};

TEST(Truncate16, TruncatesThenWraps) {
    for (const Truncate16Case c :
         {Truncate16Case{32767.9, 32767}, Truncate16Case{32768.0, -32768},
          Truncate16Case{-32768.5, -32768}, Truncate16Case{-32769.0, 32767},
          Truncate16Case{-0.5, 0}, Truncate16Case{-1.9, -1}, Truncate16Case{65536.7, 0},
          Truncate16Case{47.9, 47}})
        EXPECT_EQ(Truncate16(c.value), c.stored) << c.value;
}

}  // namespace
