#include "ExportCommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ContoursFile.h"
#include "NumberText.h"
#include "OptionText.h"
#include "ProfileExport.h"
#include "SheetMosaic.h"
#include "SightExport.h"
#include "TypedPosition.h"

namespace orovia::exporting {

const char* const ExportUsage =
    "usage: orovia-export [--data DIR] [--bounds W S E N] -o FILE.tif\n"
    "       orovia-export [--data DIR] --stl --bounds W S E N [--width-mm MM]\n"
    "                     [--exaggeration X] [--base-mm MM] -o FILE.stl\n"
    "       orovia-export [--data DIR] --profile LAT,LON LAT,LON [LAT,LON ...] -o FILE.csv\n"
    "       orovia-export [--data DIR] --profile-track FILE.gpx -o FILE.csv\n"
    "       orovia-export [--data DIR] [--bounds W S E N] --hillshade -o FILE.tif\n"
    "       orovia-export [--data DIR] [--bounds W S E N] --contours FEET -o FILE.gpkg|.geojson\n"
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
    "  -o FILE.tif         the GeoTIFF to write (replaced whole if it exists); not standard\n"
    "                      output, which a GeoTIFF cannot stream through\n"
    "  --hillshade         write the heights' multidirectional hillshade instead, as gdaldem\n"
    "                      hillshade -multidirectional works it out on each row's true spacing:\n"
    "                      1 to 255 over land, 0 (no data) over the sea\n"
    "  --contours FEET     write contour lines every FEET feet instead, traced by GDAL, each\n"
    "                      with its height in feet and metres\n"
    "\n"
    "With --stl it writes the ground within the bounds as a closed solid for 3D printing\n"
    "instead: binary STL in millimetres, the terrain on a flat base with side walls, the sea\n"
    "and the lake flat at their level.\n"
    "  --width-mm MM       the model's east-west width, 10 to 1000 (default 150)\n"
    "  --exaggeration X    heights times X against the ground's scale, 0.1 to 50 (default 1.5)\n"
    "  --base-mm MM        the base under the lowest point, 0.5 to 100 (default 3)\n"
    "\n"
    "With --profile or --profile-track it writes instead the elevation profile along a path of\n"
    "positions (degrees N, degrees W) or along the track of a GPX or KML file, as CSV: one row\n"
    "per point read (every quarter sample), distance_m,lat,lon,elevation_m,elevation_ft, with\n"
    "lat and lon in signed degrees (west negative); a track with its own elevations adds\n"
    "track_elevation_m. The path must lie on one map sheet.\n"
    "  --profile LAT,LON LAT,LON ...   the path's positions, e.g. 36.606,118.063\n"
    "  --profile-track FILE            a GPX file (track, else route, else waypoints) or KML\n"
    "                                  LineString\n"
    "\n"
    "With --viewshed it writes instead what can be seen from a point, on the grid the heights of\n"
    "the map file holding it are written on: 255 where the ground can be seen, 0 where it\n"
    "cannot, 128 (no data) beyond the greatest distance. The earth's curve and the air's\n"
    "refraction are allowed for as gdal_viewshed does (curvature coefficient 0.85714).\n"
    "  --viewshed LAT,LON      the observer: degrees north, degrees west (36.5785,118.2923)\n"
    "  --observer-height M     the eye above the ground in metres (2)\n"
    "  --target-height M       what must be seen, above the ground, in metres (0)\n"
    "  --max-distance KM       only this far from the observer (the whole map file)\n"
    "\n"
    "--name=VALUE is taken as --name VALUE.\n";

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
            return Failure{"--bounds: " + edges[static_cast<std::size_t>(k)] +
                           " is not a number (decimal degrees, such as 124 or 44.5)"};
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

struct SolidOption {
    const char* name;
    double SolidSize::*field;
    double lowest, highest;
    const char* range;
};

constexpr SolidOption SolidOptions[] = {
    {"--width-mm", &SolidSize::widthMm, 10, 1000, "10 to 1000 (millimetres)"},
    {"--exaggeration", &SolidSize::exaggeration, 0.1, 50, "0.1 to 50"},
    {"--base-mm", &SolidSize::baseMm, 0.5, 100, "0.5 to 100 (millimetres)"},
};

const SolidOption* SolidOptionNamed(const std::string& name) {
    for (const SolidOption& option : SolidOptions)
        if (name == option.name) return &option;
    return nullptr;
}

fileio::Status SetSolidOption(const SolidOption& option, const std::string& text,
                              SolidSize& size) {
    const auto value = ParseNumber(text);
    if (!value || !(*value >= option.lowest && *value <= option.highest))
        return Failure{std::string(option.name) + ": " + text + " is not a number from " +
                       option.range};
    size.*option.field = *value;
    return {};
}

// A metre or kilometre figure of the sight options: a plain number, not negative, or more than 0
// when `mustExceedZero`.
fileio::Result<double> ParseSightFigure(const std::string& option, const std::string& text,
                                        bool mustExceedZero) {
    const auto value = ParseNumber(text);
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

// "--name=value" is taken as "--name value"; after "--" nothing is an option, and the export
// takes nothing else.
fileio::Result<std::vector<std::string>> SplitOptions(const std::vector<std::string>& arguments) {
    std::vector<std::string> split;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == orovia::tools::EndOfOptions) {
            if (i + 1 < arguments.size()) return Failure{"unexpected argument " + arguments[i + 1]};
            break;
        }
        const auto [name, attached] = orovia::tools::SplitAttachedValue(arguments[i]);
        split.push_back(name);
        if (attached) split.push_back(*attached);
    }
    return split;
}

}  // namespace

fileio::Result<ExportRequest> ParseExportCommand(const std::vector<std::string>& arguments) {
    ExportRequest request;
    SolidSize size;
    bool solid = false, sized = false;
    SightExport sight;
    bool viewshedGiven = false, sightOptionGiven = false;
    const auto splitOrFailure = SplitOptions(arguments);
    if (!splitOrFailure.ok()) return Failure{splitOrFailure.error()};
    const std::vector<std::string>& split = splitOrFailure.value();
    for (std::size_t i = 0; i < split.size(); ++i) {
        const std::string& a = split[i];
        const std::size_t left = split.size() - i - 1;
        if (a == "--data" || a == "-o") {
            if (left < 1 || split[i + 1].empty()) return Failure{a + " needs a value"};
            (a == "--data" ? request.dataDirectory : request.output) = split[++i];
        } else if (a == "--bounds") {
            if (left < 4) return Failure{"--bounds needs four values: W S E N"};
            auto bounds = ParseBounds({split.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                       split.begin() + static_cast<std::ptrdiff_t>(i) + 5});
            if (!bounds.ok()) return Failure{bounds.error()};
            request.bounds = bounds.value();
            i += 4;
        } else if (a == "--stl") {
            solid = true;
        } else if (const SolidOption* option = SolidOptionNamed(a)) {
            if (left < 1) return Failure{a + " needs a value"};
            if (auto set = SetSolidOption(*option, split[++i], size); !set.ok())
                return Failure{set.error()};
            sized = true;
        } else if (a == "--hillshade") {
            request.hillshade = true;
        } else if (a == "--contours") {
            if (left < 1) return Failure{"--contours needs a value: FEET"};
            const auto feet = ParseNumber(split[++i]);
            if (!feet || *feet != std::floor(*feet) || *feet < MinContourFeet ||
                *feet > MaxContourFeet)
                return Failure{"--contours: " + split[i] +
                               " is not a whole number of feet from 10 to 10000"};
            request.contourFeet = static_cast<int>(*feet);
        } else if (a == "--viewshed" || IsSightFigure(a)) {
            if (left < 1 || split[i + 1].empty()) return Failure{a + " needs a value"};
            if (a == "--viewshed") viewshedGiven = true;
            if (auto read = ReadSightOption(a, split[++i], sight); !read.ok())
                return Failure{read.error()};
            sightOptionGiven = sightOptionGiven || a != "--viewshed";
        } else if (!a.empty() && a[0] == '-') {
            return Failure{"unknown option " + a};
        } else {
            return Failure{"unexpected argument " + a};
        }
    }
    if (request.output.empty()) return Failure{"-o FILE is required"};
    if (sized && !solid) return Failure{"--width-mm, --exaggeration and --base-mm need --stl"};
    if (sightOptionGiven && !viewshedGiven)
        return Failure{"--observer-height, --target-height and --max-distance need --viewshed"};
    if (viewshedGiven) {
        if (solid || request.hillshade || request.contourFeet)
            return Failure{"--viewshed excludes --stl, --hillshade and --contours"};
        if (request.bounds)
            return Failure{"--viewshed covers the map file holding its point: leave out --bounds"};
        request.viewshed = sight;
    }
    if (solid) {
        if (!request.bounds) return Failure{"--stl needs --bounds W S E N: the area to print"};
        request.solid = size;
    }
    if (request.hillshade && request.contourFeet)
        return Failure{"--hillshade and --contours exclude each other"};
    if (request.contourFeet && !IsContoursFileName(request.output))
        return Failure{"--contours writes a .gpkg or .geojson file, not " + request.output};
    if (solid && (request.hillshade || request.contourFeet))
        return Failure{"--stl excludes --hillshade and --contours"};
    if (request.output == "-")
        return Failure{solid ? "-o -: the solid is written to a file, not to standard output; "
                               "name a file"
                             : "-o -: a GeoTIFF cannot be written to standard output, since GIS "
                               "tools seek in it as they read it; name a file"};
    return request;
}

bool AsksForProfile(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        const std::string name = orovia::tools::SplitAttachedValue(a).name;
        return name == "--profile" || name == "--profile-track";
    });
}

fileio::Result<ProfileRequest> ParseProfileCommand(const std::vector<std::string>& arguments) {
    ProfileRequest request;
    const auto splitOrFailure = SplitOptions(arguments);
    if (!splitOrFailure.ok()) return Failure{splitOrFailure.error()};
    const std::vector<std::string>& split = splitOrFailure.value();
    for (std::size_t i = 0; i < split.size(); ++i) {
        const std::string& a = split[i];
        const std::size_t left = split.size() - i - 1;
        if (a == "--data" || a == "-o" || a == "--profile-track") {
            if (left < 1 || split[i + 1].empty()) return Failure{a + " needs a value"};
            (a == "--data" ? request.dataDirectory
             : a == "-o"   ? request.output
                           : request.track) = split[++i];
        } else if (a == "--profile") {
            // The positions up to the next option.
            while (i + 1 < split.size() && split[i + 1].rfind("-", 0) != 0) {
                auto position = ParsePosition(split[++i]);
                if (!position.ok()) return Failure{"--profile: " + position.error()};
                request.path.push_back(position.value());
            }
            if (request.path.size() < 2)
                return Failure{"--profile needs two positions or more: LAT,LON LAT,LON ..."};
        } else if (a == "--bounds") {
            return Failure{"--bounds applies to the GeoTIFF of heights, not to a profile"};
        } else if (!a.empty() && a[0] == '-') {
            return Failure{"unknown option " + a};
        } else {
            return Failure{"unexpected argument " + a};
        }
    }
    if (request.output.empty()) return Failure{"-o FILE is required"};
    if (request.output == "-")
        return Failure{"-o -: the profile is written to a file, not to standard output; name a file"};
    if (!request.path.empty() && !request.track.empty())
        return Failure{"--profile and --profile-track exclude each other"};
    return request;
}

}  // namespace orovia::exporting
