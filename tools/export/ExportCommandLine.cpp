#include "ExportCommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ContoursFile.h"
#include "SheetMosaic.h"
#include "NumberText.h"

namespace orovia::exporting {

const char* const ExportUsage =
    "usage: orovia-export [--data DIR] [--bounds W S E N] -o FILE.tif\n"
    "       orovia-export [--data DIR] [--bounds W S E N] --hillshade -o FILE.tif\n"
    "       orovia-export [--data DIR] [--bounds W S E N] --contours FEET -o FILE.gpkg|.geojson\n"
    "       orovia-export --help | --version\n"
    "\n"
    "Writes the map files of DIR (35115.dat ... 50125.dat) as one GeoTIFF of heights in metres\n"
    "above sea level, in latitude and longitude (EPSG:4326), one pixel per sample. Sea and\n"
    "missing map files are no data; the lake is its surface at 4,200 feet; a marked sample\n"
    "takes the height of the land beside it.\n"
    "\n"
    "  --data DIR          the directory of the map files; without it, those the viewer uses:\n"
    "                      the working directory's, else the installed ones\n"
    "  --bounds W S E N    only the map files that overlap this area: west and east edges in\n"
    "                      degrees west (as the viewer gives them), south and north edges in\n"
    "                      degrees north, e.g. --bounds 124 44 121 47\n"
    "  --hillshade         write the heights' multidirectional hillshade instead, as gdaldem\n"
    "                      hillshade -multidirectional works it out on each row's true spacing:\n"
    "                      1 to 255 over land, 0 (no data) over the sea\n"
    "  --contours FEET     write contour lines every FEET feet instead, traced by GDAL, each\n"
    "                      with its height in feet and metres\n"
    "  -o FILE             the file to write (replaced whole if it exists)\n";

namespace {

using fileio::Failure;

using orovia::tools::ParseNumber;

// Contour intervals worth tracing, in feet.
constexpr int MinContourFeet = 10;
constexpr int MaxContourFeet = 10000;

fileio::Result<import::GeoBounds> ParseBounds(const std::vector<std::string>& edges) {
    double values[4];
    for (int k = 0; k < 4; ++k) {
        const auto value = ParseNumber(edges[static_cast<std::size_t>(k)]);
        if (!value)
            return Failure{"--bounds: " + edges[static_cast<std::size_t>(k)] + " is not a number"};
        values[k] = *value;
    }
    const import::GeoBounds bounds{values[3], values[1], values[0], values[2]};
    if (bounds.west < 0 || bounds.east < 0)
        return Failure{"--bounds: longitudes are degrees west, without a sign (120, not -120)"};
    if (bounds.west <= bounds.east)
        return Failure{"--bounds: the west edge W must be more degrees west than the east edge E"};
    if (bounds.north <= bounds.south)
        return Failure{"--bounds: the north edge N must lie north of the south edge S"};
    if (SheetsCovering(bounds).empty())
        return Failure{"--bounds: the area lies outside the map files' (30 to 50 N, 105 to 125 W)"};
    return bounds;
}

}  // namespace

fileio::Result<ExportRequest> ParseExportCommand(const std::vector<std::string>& arguments) {
    ExportRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const std::size_t left = arguments.size() - i - 1;
        if (a == "--data" || a == "-o") {
            if (left < 1 || arguments[i + 1].empty()) return Failure{a + " needs a value"};
            (a == "--data" ? request.dataDirectory : request.output) = arguments[++i];
        } else if (a == "--bounds") {
            if (left < 4) return Failure{"--bounds needs four values: W S E N"};
            auto bounds = ParseBounds({arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       arguments.begin() + static_cast<std::ptrdiff_t>(i) + 5});
            if (!bounds.ok()) return Failure{bounds.error()};
            request.bounds = bounds.value();
            i += 4;
        } else if (a == "--hillshade") {
            request.hillshade = true;
        } else if (a == "--contours") {
            if (left < 1) return Failure{"--contours needs a value: FEET"};
            const auto feet = ParseNumber(arguments[++i]);
            if (!feet || *feet != std::floor(*feet) || *feet < MinContourFeet ||
                *feet > MaxContourFeet)
                return Failure{"--contours: " + arguments[i] +
                               " is not a whole number of feet from 10 to 10000"};
            request.contourFeet = static_cast<int>(*feet);
        } else if (!a.empty() && a[0] == '-') {
            return Failure{"unknown option " + a};
        } else {
            return Failure{"unexpected argument " + a};
        }
    }
    if (request.output.empty()) return Failure{"-o FILE is required"};
    if (request.hillshade && request.contourFeet)
        return Failure{"--hillshade and --contours exclude each other"};
    if (request.contourFeet && !IsContoursFileName(request.output))
        return Failure{"--contours writes a .gpkg or .geojson file, not " + request.output};
    return request;
}

}  // namespace orovia::exporting
