#pragma once
// The contour lines of the exported heights as a vector file, traced by GDAL's own contour
// generator on the heights exactly as the GeoTIFF holds them.

#include <string>
#include <vector>

#include "fileio/Result.h"
#include "import/Lattice.h"

namespace orovia::exporting {

// Whether `path` names a file the lines can be written as: .gpkg or .geojson.
bool IsContoursFileName(const std::string& path);

// Writes the lines at every `intervalFeet` feet of `metres` (row by row over `grid`, no data
// `noData`) to `path`, a GeoPackage or GeoJSON file by its name, in latitude and longitude
// (EPSG:4326): one line string a feature, with its height in "feet" and "metres". Written whole
// and renamed into place, so a failure leaves no partial file and an existing `path` as it was.
fileio::Status WriteContoursFile(const std::string& path, const import::SampleGrid& grid,
                                 const std::vector<float>& metres, float noData, int intervalFeet);

}  // namespace orovia::exporting
