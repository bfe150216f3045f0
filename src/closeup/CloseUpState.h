#pragma once
// What a close-up window shows: one cell of 60 x 60 grid samples, named by the grid row and column
// just past it, with the whole degrees of its south-east corner for the caption and the export,
// and how it is drawn. Grid coordinates, not a position: every drawing and every export reads the
// grid as it is at that moment. All fields 16-bit, as the window keeps them.

#include <cstdint>

#include "terrain/GridArithmetic.h"

constexpr int CloseUpSamples = CellsPerDegree;  // samples of a cell (one degree), each side
constexpr int CloseUpSquare = 5;                // pixels per sample, each side
constexpr int CloseUpPicture = 300;             // pixels of the picture, each side

struct CloseUpState {
    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    std::int16_t RowEnd = 0;        // the cell covers rows RowEnd - 60 to RowEnd - 1
    std::int16_t ColumnEnd = 0;     // the cell covers columns ColumnEnd - 60 to ColumnEnd - 1
    std::int16_t Latitude = 0;      // whole degrees N of the cell's southern edge
    std::int16_t Longitude = 0;     // whole degrees W of the cell's eastern edge
    std::int16_t ShowMarkings = 0;  // lines every 10 minutes; drawn in colour mode only
    std::int16_t ContourMode = 0;   // stacked profiles instead of coloured squares
    // NOLINTEND(readability-identifier-naming)
};
