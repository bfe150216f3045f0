#include "ExportCommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ContoursFile.h"
#include "NumberText.h"
#include "ProfileExport.h"
#include "SheetMosaic.h"
#include "SightExport.h"
#include "ToolOptions.h"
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

fileio::Status SetSolidOption(const SolidOption& option, const std::string& text, SolidSize& size) {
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
        return Failure{option + ": " + text +
                       (mustExceedZero ? " must be more than 0" : " must not be negative")};
    return *value;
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
            return Failure{
                "--viewshed: the point lies outside the map files' (30 to 50 N, 105 "
                "to 125 W)"};
        return {};
    }
    auto figure = ParseSightFigure(option, value, option == "--max-distance");
    if (!figure.Ok()) return Failure{figure.Error()};
    (option == "--observer-height" ? sight.observerMetres
     : option == "--target-height" ? sight.targetMetres
                                   : sight.maxKilometres) = figure.Value();
    return {};
}

// --data and -o: a name taken as it is, but not an empty one.
void AddNamed(orovia::tools::ToolOptions& options, const char* name, std::string& member) {
    options.Checked(name, [name, &member](const std::string& value) -> fileio::Status {
        if (value.empty()) return Failure{std::string(name) + " needs a value"};
        member = value;
        return {};
    });
}

fileio::Status ParseContours(const std::string& text, int& contourFeet) {
    const auto feet = ParseNumber(text);
    if (!feet || *feet != std::floor(*feet) || *feet < MinContourFeet || *feet > MaxContourFeet)
        return Failure{"--contours: " + text + " is not a whole number of feet from 10 to 10000"};
    contourFeet = static_cast<int>(*feet);
    return {};
}

struct SightGiven {
    bool viewshed = false, figure = false;
};

// The heights' GeoTIFF and the forms made from it: the solid, the shade, contours, the viewshed.
void AddExportOptions(orovia::tools::ToolOptions& options, ExportRequest& request, SolidSize& size,
                      bool& solid, bool& sized, SightExport& sight, SightGiven& given) {
    AddNamed(options, "--data", request.dataDirectory);
    AddNamed(options, "-o", request.output);
    options.Counted(
        "--bounds", 4,
        [&](const std::vector<std::string>& edges) -> fileio::Status {
            auto bounds = ParseBounds(edges);
            if (!bounds.Ok()) return Failure{bounds.Error()};
            request.bounds = bounds.Value();
            return {};
        },
        "--bounds needs four values: W S E N");
    options.Flag("--stl", [&] { solid = true; });
    for (const SolidOption& option : SolidOptions)
        options.Checked(option.name, [&option, &size, &sized](const std::string& text) {
            sized = true;
            return SetSolidOption(option, text, size);
        });
    options.Flag("--hillshade", [&] { request.hillshade = true; });
    options.Checked(
        "--contours",
        [&](const std::string& text) { return ParseContours(text, request.contourFeet); },
        "--contours needs a value: FEET");
    for (const char* name :
         {"--viewshed", "--observer-height", "--target-height", "--max-distance"})
        options.Checked(name, [name, &sight, &given](const std::string& value) -> fileio::Status {
            const std::string option = name;
            if (value.empty()) return Failure{option + " needs a value"};
            (option == "--viewshed" ? given.viewshed : given.figure) = true;
            return ReadSightOption(option, value, sight);
        });
}

}  // namespace

fileio::Result<ExportRequest> ParseExportCommand(const std::vector<std::string>& arguments) {
    ExportRequest request;
    SolidSize size;
    bool solid = false, sized = false;
    SightExport sight;
    SightGiven given;
    orovia::tools::ToolOptions options;
    AddExportOptions(options, request, size, solid, sized, sight, given);
    if (const auto read = options.Parse(arguments); !read.Ok()) return Failure{read.Error()};
    if (request.output.empty()) return Failure{"-o FILE is required"};
    if (sized && !solid) return Failure{"--width-mm, --exaggeration and --base-mm need --stl"};
    if (given.figure && !given.viewshed)
        return Failure{"--observer-height, --target-height and --max-distance need --viewshed"};
    if (given.viewshed) {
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
    for (const std::string& a : arguments) {
        if (a == "--") break;
        for (const std::string name : {"--profile", "--profile-track"})
            if (a == name || a.starts_with(name + "=")) return true;
    }
    return false;
}

fileio::Result<ProfileRequest> ParseProfileCommand(const std::vector<std::string>& arguments) {
    ProfileRequest request;
    orovia::tools::ToolOptions options;
    AddNamed(options, "--data", request.dataDirectory);
    AddNamed(options, "-o", request.output);
    AddNamed(options, "--profile-track", request.track);
    options.Listed(
        "--profile",
        [&](const std::string& text) -> fileio::Status {
            auto position = ParsePosition(text);
            if (!position.Ok()) return Failure{"--profile: " + position.Error()};
            request.path.push_back(position.Value());
            return {};
        },
        2, "--profile needs two positions or more: LAT,LON LAT,LON ...");
    options.Refused("--bounds", "--bounds applies to the GeoTIFF of heights, not to a profile");
    if (const auto read = options.Parse(arguments); !read.Ok()) return Failure{read.Error()};
    if (request.output.empty()) return Failure{"-o FILE is required"};
    if (request.output == "-")
        return Failure{
            "-o -: the profile is written to a file, not to standard output; name a file"};
    if (!request.path.empty() && !request.track.empty())
        return Failure{"--profile and --profile-track exclude each other"};
    return request;
}

}  // namespace orovia::exporting
