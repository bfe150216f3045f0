#include "PerspectiveWalk.h"

namespace perspective {

SampleWalk WalkOf(ViewDirection direction, const Rect16& focus, int focusWidth, int focusHeight) {
    switch (direction) {
        case ViewDirection::East:  // from the west: north on the left, the east edge at the back
            return {focus.top, focus.right, {1, 0}, {0, -1}, focusHeight, focusWidth};
        case ViewDirection::South:  // from the north: east on the left, the south edge at the back
            return {focus.bottom, focus.right, {0, -1}, {-1, 0}, focusWidth, focusHeight};
        case ViewDirection::West:  // from the east: south on the left, the west edge at the back
            return {focus.bottom, focus.left, {-1, 0}, {0, 1}, focusHeight, focusWidth};
        case ViewDirection::North:
        default:
            return {focus.top, focus.left, {0, 1}, {1, 0}, focusWidth, focusHeight};
    }
}

ViewOffset OffsetInView(ViewDirection direction, const Rect16& focus, int eastCells,
                        int southCells) {
    const int westCells = focus.right - focus.left - eastCells;
    const int northCells = focus.bottom - focus.top - southCells;
    switch (direction) {
        case ViewDirection::East:
            return {southCells, westCells};
        case ViewDirection::South:
            return {westCells, northCells};
        case ViewDirection::West:
            return {northCells, eastCells};
        case ViewDirection::North:
        default:
            return {eastCells, southCells};
    }
}

}  // namespace perspective
