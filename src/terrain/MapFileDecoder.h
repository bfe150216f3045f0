#pragma once
// Decoding of map files into the elevation grid.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "MapFileSlot.h"

// The name of the file a slot holds, as opened in the current directory.
std::string MapFileName(const MapFileSlot& slot);

// Decodes the files the slots name ("%d%d.dat", opened in the current directory) into the
// program-wide elevation grid, slot 0 first; empty slots are skipped and a file that cannot be
// opened fills its area with SeaCode.
void DecodeSheetFiles(const MapFileSlots& slots);

// Decodes a map file held in memory. Returns the GridSamples samples in file order (rows north
// to south, each row west to east) as a file with zero shifts leaves them in a grid that held 0
// everywhere with carry 0 before: samples the bytes do not reach stay 0, samples beyond the
// grid are dropped. The program-wide grid is not touched.
std::vector<std::uint8_t> DecodeMapFileBytes(std::span<const std::uint8_t> bytes);
