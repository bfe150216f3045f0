#pragma once
// How the 3D view walks the focus area when it looks along a heading between the quarter
// directions. The rows are lines across the focus area at right angles to the heading, from its
// back to its front; the samples lie evenly along each line, at fractional grid positions read as
// the ground between samples. Turning is done on the ground, not on the grid: a grid column is
// narrower than a grid row is high by the cosine of the latitude, which the focus area's cell
// counts already hold (it is as many miles wide as it is high).

#include "view/Rect16.h"

namespace perspective {

// A position on the grid in fractional rows (southward) and columns (eastward).
struct GridPoint {
    double row;
    double column;
};

struct TurnedWalk {
    GridPoint back;         // the back row's first (left) sample
    GridPoint alongRow;     // from one sample to the next, per grid step
    GridPoint towardFront;  // from one row to the next, per grid step
    int acrossCells;        // grid steps across the view, as a quarter view's cell count
    int deepCells;          // and from back to front
};

// `headingDegrees` clockwise from north; `focusWidth` and `focusHeight` are the focus area's size
// in cells, both above 0. The steps grow smoothly from the quarter view's cell counts (the focus
// area's width across the view looking north, its height looking east) to a mix of the two at 45
// degrees, so that the picture changes little for a small turn.
TurnedWalk TurnedWalkOf(double headingDegrees, const Rect16& focus, int focusWidth,
                        int focusHeight);

// A grid position as steps from the view's left side and from its back row.
struct TurnedOffset {
    double across;
    double deep;
};
TurnedOffset TurnedOffsetOf(const TurnedWalk& walk, GridPoint at);

}  // namespace perspective
