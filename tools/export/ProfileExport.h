#pragma once
// The elevation profile along a path of positions or a GPS track, read from the map files of the
// sheet that holds it and written as CSV for GIS tools (one row per point read).

#include <cstddef>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "paths/PathProfile.h"

namespace orovia::exporting {

struct ProfileRequest {
    std::vector<GeoPoint> path;  // degrees N and W; empty when a track is given
    std::string track;           // a GPX or KML file
    std::string dataDirectory;
    std::string output;
};

struct ProfileReport {
    std::size_t rows = 0;
    ProfileTotals totals;
    int sheetLatitude = 0;  // the sheet read, by its north-west corner
    int sheetLongitude = 0;
};

// "36.606,118.063": a position as the command line gives it, degrees N then degrees W.
fileio::Result<GeoPoint> ParsePosition(const std::string& text);

// Reads the path (or track), the map files of its sheet from the data directory, and writes
// the CSV. Nothing is written when a point lies off the map or the path fits on no one sheet.
fileio::Result<ProfileReport> RunProfileExport(const ProfileRequest& request);

}  // namespace orovia::exporting
