#pragma once
// Contour lines of the loaded sheet's ground: where the bilinear surface between the samples
// (GroundSurface) crosses each whole multiple of an interval, traced cell by cell by marching
// squares and joined into lines across every cell. A line that comes back to its start is
// closed; one that leaves the sheet ends at its edge.

#include <cstdint>
#include <vector>

#include "GroundSurface.h"

struct ContourPoint {
    float row;     // fractional rows south of row 0's samples
    float column;  // fractional columns east of column 0's samples
};

struct ContourLine {
    int feet = 0;
    bool closed = false;  // the last point is the first again
    std::vector<ContourPoint> points;
};

// Every fifth level of an interval is drawn heavier.
constexpr int HeavyEvery = 5;
inline bool IsHeavyContour(int feet, int intervalFeet) {
    return intervalFeet > 0 && feet % (intervalFeet * HeavyEvery) == 0;
}

// The lines at intervalFeet, 2 x intervalFeet, ... up to the highest ground; none for an
// interval that is not positive. A sample at a level counts as above it. Where two opposite
// corners of a cell lie above and the other two below, the surface's own saddle value decides
// which pair the lines keep apart.
std::vector<ContourLine> TraceContours(const GroundSurface& ground, int intervalFeet);

// The lines of ProgramGroundSurface(), traced again only when the grid or the interval changes.
const std::vector<ContourLine>& ProgramContours(int intervalFeet);
