#pragma once
// Codes of the elevation grid: 0..251 are elevations in hundreds of feet, the rest are special.

#include <cstdint>

using ElevationCode = std::uint8_t;

constexpr ElevationCode LakeCode = 252;    // water surface at 4,200 feet
constexpr ElevationCode GreyCode = 253;    // shown grey in palette mode
constexpr ElevationCode SeaCode = 254;     // water at sea level; also fills missing map files
constexpr ElevationCode MarkerCode = 255;  // marked sample; continues the elevation read before it

constexpr int GridColumns = 600;  // west to east, one per arc-minute
constexpr int GridRows = 300;     // north to south
constexpr int GridSamples = GridColumns * GridRows;
