#pragma once
// The elevation profile along a path of positions on the loaded sheet: the ground's height read
// every quarter sample or finer along each leg (the bilinear surface of the sheet), each point's
// distance from the start along the geodesics of the WGS84 ellipsoid, and the totals a walker
// asks for. A track's own elevations, where its file has them, are carried beside the map's.

#include <cstddef>
#include <optional>
#include <vector>

#include "terrain/GroundSurface.h"

// A position in degrees north and degrees west, as the program keeps positions.
struct GeoPoint {
    double latitude = 0.0;
    double longitudeWest = 0.0;
};

// A point of a path or track: where it is, and the height its file gives, if any.
struct PathPoint {
    GeoPoint place;
    std::optional<double> elevationMetres;
};

// The middle of the area the points span (of their bounding box); `points` must not be empty.
GeoPoint MiddleOf(const std::vector<PathPoint>& points);

struct ProfilePoint {
    double distanceMetres = 0.0;  // along the path from its start
    GeoPoint place;
    double groundFeet = 0.0;                     // the map's ground there
    std::optional<double> trackElevationMetres;  // the track's own, between its points by distance
    double row = 0.0;                            // on the sheet, fractional
    double column = 0.0;
};

struct ProfileTotals {
    double distanceMetres = 0.0;
    double ascentFeet = 0.0;   // the rises of the map's ground from point to point, added up
    double descentFeet = 0.0;  // and the falls
    std::size_t highest = 0;   // the index of the highest point (the first of equals)
    std::size_t lowest = 0;
};

struct Profile {
    std::vector<ProfilePoint> points;
    ProfileTotals totals;
    bool hasTrackElevations = false;  // some point carries the track's own elevation

    bool IsEmpty() const { return points.empty(); }
};

// Points read along a leg: four per sample of its longer extent in rows or columns, at least one.
int ReadsAlongLeg(const SheetPlacement& sheet, const GeoPoint& from, const GeoPoint& to);

// How many points the profile of `path` would hold, to refuse one too long before reading it.
std::size_t ProfileSize(const std::vector<PathPoint>& path, const SheetPlacement& sheet);

// More points than this (some 64 MB of profile) are refused: a track zig-zagging across the
// sheet thousands of times, which no walker makes.
constexpr std::size_t MostProfilePoints = 1'000'000;

// The profile of `path` (at least one point) on the ground of `sheet`. Each leg is followed along
// its geodesic; a single point gives a profile of one point.
Profile ProfileAlong(const std::vector<PathPoint>& path, const GroundSurface& ground,
                     const SheetPlacement& sheet);

// The geodesic distance between two positions on the WGS84 ellipsoid, in metres.
double GeodesicMetres(const GeoPoint& from, const GeoPoint& to);

// Whether every point of `path` lies on the sheet (edges included).
bool PathOnSheet(const std::vector<PathPoint>& path, const SheetPlacement& sheet);

constexpr double MetresPerFoot = 0.3048;
