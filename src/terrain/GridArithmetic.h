#pragma once
// The arithmetic the program repeats on grid positions and degrees: sixty grid cells to a degree,
// the wrap of a value stored in a 16-bit field, and truncation toward zero of a computed value.

#include <cmath>
#include <cstdint>
#include <limits>

// Grid cells to a degree, north to south and west to east: one cell is one arc minute.
constexpr int CellsPerDegree = 60;

// The value a 16-bit field holds once `value` is stored in it: its low 16 bits, read as signed
// (32768 becomes -32768, -32769 becomes 32767).
constexpr std::int16_t Wrap16(int value) {
    return static_cast<std::int16_t>(value);
}

// Truncation toward zero (2.9 gives 2, -2.9 gives -2), where a computed value becomes a whole
// number. Values beyond 32 bits saturate and NaN gives 0, so a degenerate input never converts
// out of range.
inline std::int32_t Truncate(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

// Truncation toward zero, then the wrap into a 16-bit field.
inline std::int16_t Truncate16(double value) {
    return Wrap16(Truncate(value));
}
