#pragma once
// A track followed by distance: the place a given distance along it (along the geodesic of the
// leg that holds it), and the way the track goes there, smoothed over a short stretch so that
// the wiggles of a GPS track or a trail's switchbacks do not swing a view that follows it.

#include <vector>

#include "PathProfile.h"

// The heading at a place is that of the chord from this far behind it to this far ahead of it
// along the track (less at the track's ends).
constexpr double CourseSmoothingMetres = 2000.0;

class TrackCourse {
public:
    // `points` holds at least one point.
    explicit TrackCourse(const std::vector<PathPoint>& points);

    double LengthMetres() const { return along_.back(); }

    // The place `metres` along the track, within its ends.
    GeoPoint PlaceAt(double metres) const;

    // Degrees clockwise from north, at least 0 and less than 360, to a hundredth of a degree; a
    // track that goes nowhere there looks north.
    double HeadingAt(double metres) const;

private:
    std::vector<GeoPoint> places_;
    std::vector<double> along_;  // each point's distance from the start
};
