#pragma once
// Codes of the elevation grid: 0..251 are elevations in hundreds of feet, the rest are special.

#include <cstdint>

using ElevationCode = std::uint8_t;

constexpr ElevationCode LakeCode = 252;    // water surface at 4,200 feet
constexpr ElevationCode GreyCode = 253;    // shown grey in palette mode
constexpr ElevationCode SeaCode = 254;     // water at sea level; also fills missing map files
constexpr ElevationCode MarkerCode = 255;  // marked sample; continues the elevation read before it

// What the special codes read as where an elevation is needed, in hundreds of feet (the marker
// has none of its own).
constexpr int LakeElevation = 42;  // the lake's surface, 4,200 feet
constexpr int GreyElevation = 1;
constexpr int SeaElevation = 0;

constexpr int GridColumns = 600;  // west to east, one per arc-minute
constexpr int GridRows = 300;     // north to south
constexpr int GridSamples = GridColumns * GridRows;
