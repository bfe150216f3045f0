#pragma once
// Multidirectional hillshade of a lattice of heights, as gdaldem hillshade -multidirectional
// works it out: Horn's gradient over each sample's 3 x 3 neighbours, light at 45 degrees above
// the horizon from 225, 270, 315 and 360 degrees, each weighted by how much of the slope faces
// across it, scaled to 1 (dark) .. 255 (bright). Rows run north to south one minute of arc
// apart; along a row the samples lie one minute of longitude apart, so that row's step is the
// north-south step shortened by the cosine of its latitude.

#include <cstdint>

// The shade of level ground: 1 + 254 x sin 45 degrees, rounded.
constexpr std::uint8_t FlatShade = 181;
// What a sample without a height of its own shades as.
constexpr std::uint8_t NoShade = 0;

// One minute of arc on the ground, in metres and in feet: gdaldem's 111,120 metres a degree.
constexpr double MetresPerMinute = 1852.0;
constexpr double FeetPerMinute = MetresPerMinute / 0.3048;

struct ShadeLattice {
    int rows = 0;
    int columns = 0;
    double northLatitude = 0.0;  // degrees north of row 0's samples
    double minuteLength = 0.0;   // one minute of arc north-south, in the heights' own unit
};

// Writes rows x columns shades, row by row from the north, west to east within a row. A NaN
// height has no shade (NoShade); as a neighbour it, and a neighbour beyond the lattice's edge,
// reads as gdaldem -compute_edges reads it: beyond the edge the slope of the two samples inside
// goes on, and a NaN takes the height of the sample being shaded.
void ShadeHeights(const float* heights, const ShadeLattice& lattice, std::uint8_t* shade);
