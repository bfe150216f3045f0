#include "ExportCommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "SheetMosaic.h"
#include "NumberText.h"
#include "SightExport.h"
#include "TypedPosition.h"

namespace orovia::exporting {

const char* const ExportUsage =
    "usage: orovia-export [--data DIR] [--bounds W S E N] -o FILE.tif\n"
    "       orovia-export [--data DIR] --viewshed LAT,LON [--observer-height M]\n"
    "                     [--target-height M] [--max-distance KM] -o FILE.tif\n"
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
    "  -o FILE.tif         the GeoTIFF to write (replaced whole if it exists)\n"
    "\n"
    "With --viewshed it writes instead what can be seen from a point, on the grid the heights of\n"
    "the map file holding it are written on: 255 where the ground can be seen, 0 where it\n"
    "cannot, 128 (no data) beyond the greatest distance. The earth's curve and the air's\n"
    "refraction are allowed for as gdal_viewshed does (curvature coefficient 0.85714).\n"
    "\n"
    "  --viewshed LAT,LON      the observer: degrees north, degrees west (36.5785,118.2923)\n"
    "  --observer-height M     the eye above the ground in metres (2)\n"
    "  --target-height M       what must be seen, above the ground, in metres (0)\n"
    "  --max-distance KM       only this far from the observer (the whole map file)\n";

namespace {

using fileio::Failure;

using orovia::tools::ParseNumber;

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

// A metre or kilometre figure of the sight options: a plain number, at least `least`.
fileio::Result<double> ParseSightFigure(const std::string& option, const std::string& text,
                                        bool mustExceedZero) {
    const auto value = orovia::tools::ParseDecimal(text);
    if (!value) return Failure{option + ": " + text + " is not a number"};
    if (mustExceedZero ? *value <= 0 : *value < 0)
        return Failure{option + ": " + text + (mustExceedZero ? " must be more than 0"
                                                               : " must not be negative")};
    return *value;
}

bool IsSightFigure(const std::string& option) {
    return option == "--observer-height" || option == "--target-height" ||
           option == "--max-distance";
}

// One of the options of --viewshed with its value, into `sight`.
fileio::Status ReadSightOption(const std::string& option, const std::string& value,
                               SightExport& sight) {
    if (option == "--viewshed") {
        const auto reading = orovia::tools::ParseTypedPosition(option, value);
        if (!reading.position) return Failure{reading.error};
        sight.latitude = reading.position->latitude;
        sight.longitudeWest = reading.position->longitudeWest;
        if (!FileHolding(sight.latitude, sight.longitudeWest))
            return Failure{"--viewshed: the point lies outside the map files' (30 to 50 N, 105 "
                           "to 125 W)"};
        return {};
    }
    auto figure = ParseSightFigure(option, value, option == "--max-distance");
    if (!figure.ok()) return Failure{figure.error()};
    (option == "--observer-height" ? sight.observerMetres
     : option == "--target-height" ? sight.targetMetres
                                   : sight.maxKilometres) = figure.value();
    return {};
}

}  // namespace

fileio::Result<ExportRequest> ParseExportCommand(const std::vector<std::string>& arguments) {
    ExportRequest request;
    SightExport sight;
    bool viewshedGiven = false;
    bool sightOptionGiven = false;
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
        } else if (a == "--viewshed" || IsSightFigure(a)) {
            if (left < 1 || arguments[i + 1].empty()) return Failure{a + " needs a value"};
            if (a == "--viewshed") viewshedGiven = true;
            if (auto read = ReadSightOption(a, arguments[++i], sight); !read.ok())
                return Failure{read.error()};
            sightOptionGiven = sightOptionGiven || a != "--viewshed";
        } else if (!a.empty() && a[0] == '-') {
            return Failure{"unknown option " + a};
        } else {
            return Failure{"unexpected argument " + a};
        }
    }
    if (request.output.empty()) return Failure{"-o FILE is required"};
    if (sightOptionGiven && !viewshedGiven)
        return Failure{"--observer-height, --target-height and --max-distance need --viewshed"};
    if (viewshedGiven && request.bounds)
        return Failure{"--viewshed covers the map file holding its point: leave out --bounds"};
    if (viewshedGiven) request.viewshed = sight;
    return request;
}

}  // namespace orovia::exporting
