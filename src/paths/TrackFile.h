#pragma once
// GPS track files read into paths: a GPX file's track points (else its route points, else its
// waypoints) or a KML file's LineString coordinates, in file order, with the elevations the file
// gives. A file is read through expat within limits of size, nesting and points, so a hostile file
// fails with a message that says why, soon, rather than filling the memory or the time.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "PathProfile.h"
#include "fileio/Result.h"

struct TrackLimits {
    std::size_t bytes = 64u << 20;  // the file's size
    int depth = 64;                 // elements within elements
    std::size_t points = 200'000;
};

struct Track {
    std::vector<PathPoint> points;
    std::string kind;  // "track", "route", "waypoints" or "line", for messages
};

// The track in the text of a GPX or KML file.
fileio::Result<Track> ParseTrackText(std::string_view text, const TrackLimits& limits = {});

// The track in the file at `path`; a failure names the file.
fileio::Result<Track> ReadTrackFile(const std::string& path, const TrackLimits& limits = {});

// A path's points: those of the track file when one is named, else the places given, in order.
fileio::Result<std::vector<PathPoint>> PathPoints(const std::vector<GeoPoint>& places,
                                                  const std::string& trackFile);
