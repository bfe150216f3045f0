#pragma once
// Smooth synthetic terrain for the benchmarks: ridges and valleys, a coast of sea, a lake.

#include <cstdint>
#include <vector>

// GridSamples codes in file order; seed moves the ridges so that the files of a sheet differ.
std::vector<std::uint8_t> SyntheticSheet(int seed);
