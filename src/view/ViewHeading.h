#pragma once
// The compass heading the 3D view looks along, in degrees clockwise from north. It is kept as
// the quarter direction the view would look without a turn (north, east, south or west) and the
// turn beyond it, so that a view with no turn is exactly the quarter view.

#include "ViewDirection.h"

struct ViewHeading {
    ViewDirection quarter = ViewDirection::North;
    double turn = 0.0;  // degrees clockwise beyond `quarter`, at least 0 and less than 90

    bool operator==(const ViewHeading&) const = default;
};

// The heading of any angle in degrees (negative, or a turn or more, go round); a non-finite
// angle is north.
ViewHeading HeadingOf(double degrees);

// Degrees clockwise from north, at least 0 and less than 360.
double DegreesOf(const ViewHeading& heading);
