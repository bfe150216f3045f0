#pragma once
// The program's grid turned about, and the focus area that looks north at the turned grid as the
// 3D view looks another way at the grid as it lay: looking south is looking north at the grid
// turned half round; looking east, at its square middle block (rows 0 to 299, columns 150 to 449)
// turned a quarter anticlockwise, so that its east edge lies along the north; looking west, at
// that block turned a quarter clockwise. Cells outside the block keep their codes. Markers read
// the height of a neighbour found in a fixed compass order, which a turn changes: grids compared
// this way hold none.

#include <cstdint>
#include <vector>

#include "terrain/ElevationGrid.h"
#include "view/Rect16.h"
#include "view/ViewDirection.h"

namespace turned_grid {

constexpr int BlockSize = GridRows;
constexpr int BlockLeft = (GridColumns - BlockSize) / 2;

// The grid's codes, row by row.
inline std::vector<std::int16_t> Codes() {
    std::vector<std::int16_t> codes(GridSamples);
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column)
            codes[static_cast<std::size_t>(row * GridColumns + column)] =
                GetElevation(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column), 0);
    return codes;
}

// The cell of the grid as it lay that comes to (row, column) when the grid is turned for `look`.
struct Cell {
    int row;
    int column;
};
inline Cell SourceOf(ViewDirection look, int row, int column) {
    const bool inBlock = column >= BlockLeft && column < BlockLeft + BlockSize;
    switch (look) {
        case ViewDirection::South:
            return {GridRows - 1 - row, GridColumns - 1 - column};
        case ViewDirection::East:  // the north-east corner comes to the north-west
            if (!inBlock) return {row, column};
            return {column - BlockLeft, BlockLeft + BlockSize - 1 - row};
        case ViewDirection::West:  // the south-west corner comes to the north-west
            if (!inBlock) return {row, column};
            return {BlockSize - 1 - (column - BlockLeft), BlockLeft + row};
        case ViewDirection::North:
        default:
            return {row, column};
    }
}

// Puts `codes` (row by row, as Codes gives them) into the grid turned for `look`.
inline void PutTurned(const std::vector<std::int16_t>& codes, ViewDirection look) {
    for (int row = 0; row < GridRows; ++row)
        for (int column = 0; column < GridColumns; ++column) {
            const Cell from = SourceOf(look, row, column);
            PutElevation(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row),
                         codes[static_cast<std::size_t>(from.row * GridColumns + from.column)]);
        }
}

// The focus area that, looked at northward on the turned grid, shows what `focus` (`width` x
// `height` cells) shows looking `look`: its width and height swap for a quarter turn. The back
// row's first sample, the corner `look` starts from, comes to the north-west corner.
inline Rect16 TurnedFocus(ViewDirection look, const Rect16& focus, int width, int height) {
    switch (look) {
        case ViewDirection::South:
            return Rect16(GridColumns - 1 - focus.right, GridRows - 1 - focus.bottom,
                          GridColumns - 1 - focus.left, GridRows - 1 - focus.top);
        case ViewDirection::East: {
            // Cell (top, right) comes to (BlockLeft + BlockSize - 1 - right, BlockLeft + top).
            const int left = BlockLeft + focus.top;
            const int top = BlockLeft + BlockSize - 1 - focus.right;
            return Rect16(left, top, left + height, top + width);
        }
        case ViewDirection::West: {
            // Cell (bottom, left) comes to (left - BlockLeft, BlockLeft + BlockSize - 1 - bottom).
            const int left = BlockLeft + BlockSize - 1 - focus.bottom;
            const int top = focus.left - BlockLeft;
            return Rect16(left, top, left + height, top + width);
        }
        case ViewDirection::North:
        default:
            return focus;
    }
}

}  // namespace turned_grid
