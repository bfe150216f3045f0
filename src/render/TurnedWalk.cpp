#include "TurnedWalk.h"

#include <cmath>

namespace perspective {
namespace {

constexpr double RadiansPerDegree = 3.14159265358979323846 / 180.0;

// Grid steps along a line across the focus area in the direction (sine, cosine) east of north:
// its length counted in cells, the focus width's share of it and the height's added as a
// right-angled pair. A whole number, as the quarter views' counts are; at least 1.
int StepsAlong(double eastShare, double southShare, int focusWidth, int focusHeight) {
    const double cells = std::hypot(eastShare * focusWidth, southShare * focusHeight);
    const long rounded = std::lround(cells);
    return rounded < 1 ? 1 : static_cast<int>(rounded);
}

}  // namespace

TurnedWalk TurnedWalkOf(double headingDegrees, const Rect16& focus, int focusWidth,
                        int focusHeight) {
    const double sine = std::sin(headingDegrees * RadiansPerDegree);
    const double cosine = std::cos(headingDegrees * RadiansPerDegree);
    TurnedWalk walk{};
    // Along a row the view's right hand points (cosine east, sine south); toward the front,
    // against the heading, (-sine east, cosine south).
    walk.acrossCells = StepsAlong(cosine, sine, focusWidth, focusHeight);
    walk.deepCells = StepsAlong(sine, cosine, focusWidth, focusHeight);
    // A step is the side of the focus area (focusWidth columns east, focusHeight rows south)
    // split into the view's steps.
    walk.alongRow = {sine * focusHeight / walk.acrossCells, cosine * focusWidth / walk.acrossCells};
    walk.towardFront = {cosine * focusHeight / walk.deepCells, -sine * focusWidth / walk.deepCells};
    // Centred where the focus area is, as looking north reads it from its top left cell.
    const GridPoint centre{focus.top + focusHeight / 2.0, focus.left + focusWidth / 2.0};
    walk.back = {centre.row - walk.alongRow.row * walk.acrossCells / 2.0 -
                     walk.towardFront.row * walk.deepCells / 2.0,
                 centre.column - walk.alongRow.column * walk.acrossCells / 2.0 -
                     walk.towardFront.column * walk.deepCells / 2.0};
    return walk;
}

TurnedOffset TurnedOffsetOf(const TurnedWalk& walk, GridPoint at) {
    // Solve at = back + across * alongRow + deep * towardFront for across and deep.
    const double dr = at.row - walk.back.row;
    const double dc = at.column - walk.back.column;
    const GridPoint a = walk.alongRow;
    const GridPoint f = walk.towardFront;
    const double determinant = a.row * f.column - a.column * f.row;
    if (determinant == 0.0) return {0.0, 0.0};
    return {(dr * f.column - dc * f.row) / determinant, (a.row * dc - a.column * dr) / determinant};
}

}  // namespace perspective
