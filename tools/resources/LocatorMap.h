#pragma once
// Bitmap 101: the locator map of the United States, drawn from vector layers through GDAL.

#include <string>

#include "IndexedImage.h"

namespace orovia::art {

struct LocatorLayers {
    std::string land;     // land polygons
    std::string lakes;    // lake polygons, drawn as water (may be empty)
    std::string borders;  // state and national borders as lines
};

// Scale and origin the viewer's sheet frames rely on.
constexpr int LocatorWidth = 225, LocatorHeight = 127;
constexpr double LocatorPixelsPerDegreeLongitude = 3.75;  // east of 125 W
constexpr double LocatorPixelsPerDegreeLatitude = 5;      // south of 50 N
// The edges of the area map files exist for, as the black lines the map closes it off with.
constexpr int MappedEastLineX = 74;   // from y 1 to 100
constexpr int MappedSouthLineY = 99;  // from x 0 to 76

// Water navy, land mid grey, borders white, land inside the mapped area light grey. An empty
// image and a message on failure.
IndexedImage LocatorMapBitmap(const LocatorLayers& layers, std::string& error);

}  // namespace orovia::art
