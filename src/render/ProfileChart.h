#pragma once
// The profile window's picture: the ground's height (feet on the left, metres on the right)
// against the distance along the path (miles below, kilometres above), with grid lines, the
// ground filled beneath its line, the track's own heights as a second line when it has them, the
// highest and lowest points marked, the totals written above, and the point the pointer marks.

#include <cstddef>
#include <optional>
#include <string>

#include "gdi/Handles.h"
#include "paths/PathProfile.h"

constexpr int ProfileChartWidth = 640;
constexpr int ProfileChartHeight = 360;

// Where the chart puts distances and heights.
struct ProfileChartScale {
    int left, top, right, bottom;  // the plot area, right and bottom exclusive
    double metres;                 // the distance at the right edge
    double lowFeet, highFeet;      // the heights at the bottom and top edges
    double feetStep;               // between grid lines
    double mileStep;

    int XOf(double distanceMetres) const;
    int YOf(double feet) const;
    // The profile point whose distance lies nearest the chart's column x; nothing for a pointer
    // left or right of the plot.
    std::optional<std::size_t> PointAt(const Profile& profile, int x) const;
};

ProfileChartScale ScaleOf(const Profile& profile, int width, int height);

void DrawProfileChart(HDC dc, const Profile& profile, int width, int height,
                      std::optional<std::size_t> marked);

// "12.9 mi (20.7 km), 14,494 ft (4,418 m)": where a point lies and how high.
std::string PointText(const ProfilePoint& point);

constexpr double MetresPerMile = 1609.344;
