#pragma once
// The places of known height that orovia-height-check measures the map files by.

#include <string>
#include <vector>

#include "fileio/Result.h"

namespace orovia::import {

struct Place {
    bool summit = false;  // else a town
    std::string name;
    double latitude = 0, longitudeWest = 0;  // degrees N, degrees W
    double feet = 0;
};

// Lines "summit|town,name,latitude N,longitude W,feet"; blank lines, '#' lines and the header
// line "kind,..." are skipped. A malformed line fails with "PATH: line N: " and what is wrong.
fileio::Result<std::vector<Place>> ParsePlaces(const std::string& text, const std::string& path);

// The same from the file at `path`, which must be a readable regular file.
fileio::Result<std::vector<Place>> ReadPlacesFile(const std::string& path);

}  // namespace orovia::import
