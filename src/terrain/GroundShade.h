#pragma once
// The hillshade of the loaded sheet's ground, one shade a sample (Hillshade.h), for every view
// that lights its colours. Heights are the ground's true feet; the sea and the lake are level
// water and shade as level ground, while the land beside them sees them at their surface; a
// marker shades as the ground it takes.

#include <cstdint>
#include <vector>

#include "GroundSurface.h"

// GridSamples shades, row by row from the north, west to east; `north` the sheet's northern
// edge in whole degrees.
std::vector<std::uint8_t> ShadeGround(const GroundSurface& ground, int north);

// The shade of ProgramGroundSurface() on a sheet whose north edge is `north`, worked out again
// only when the grid or the sheet has changed since.
const std::vector<std::uint8_t>& ProgramGroundShade(int north);
