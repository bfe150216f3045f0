#pragma once
// How the 3D view walks the focus area's samples for the way it looks. The view always draws rows
// back to front and samples left to right; which grid cells those are depends on the direction:
// looking north the rows are grid rows from the top (north) edge and samples run east; looking
// south, grid rows from the bottom edge with samples running west; looking east or west the rows
// are grid columns (from the east or the west edge) and the samples run along them. Reads past
// the far edges of the focus area, as the view's step counts allow, continue the same way.

#include <cstdint>

#include "view/Rect16.h"
#include "view/ViewDirection.h"

namespace perspective {

// A move on the grid, in rows (southward) and columns (eastward).
struct CellStep {
    int rows;
    int columns;
};

struct SampleWalk {
    std::int16_t backRow;  // the grid cell of the back row's first (left) sample
    std::int16_t backColumn;
    CellStep alongRow;     // from one sample to the next, per grid step
    CellStep towardFront;  // from one row to the next, per grid step
    int acrossCells;       // the focus area's extent across the view, in grid cells
    int deepCells;         // and from back to front
};

// `focusWidth` and `focusHeight` are the focus area's size in cells (as the focus area has them,
// not taken from the rectangle).
SampleWalk WalkOf(ViewDirection direction, const Rect16& focus, int focusWidth, int focusHeight);

// A position given as cells east of the focus area's left column and south of its top row, as
// cells from the view's left side and from its back row.
struct ViewOffset {
    int across;
    int deep;
};
ViewOffset OffsetInView(ViewDirection direction, const Rect16& focus, int eastCells,
                        int southCells);

}  // namespace perspective
