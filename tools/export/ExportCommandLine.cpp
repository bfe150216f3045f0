#include "ExportCommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "ProfileExport.h"
#include "SheetMosaic.h"
#include "NumberText.h"

namespace orovia::exporting {

const char* const ExportUsage =
    "usage: orovia-export [--data DIR] [--bounds W S E N] -o FILE.tif\n"
    "       orovia-export [--data DIR] --stl --bounds W S E N [--width-mm MM]\n"
    "                     [--exaggeration X] [--base-mm MM] -o FILE.stl\n"
    "       orovia-export [--data DIR] --profile LAT,LON LAT,LON [LAT,LON ...] -o FILE.csv\n"
    "       orovia-export [--data DIR] --profile-track FILE.gpx -o FILE.csv\n"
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
    "                                  LineString\n";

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

}  // namespace

fileio::Result<ExportRequest> ParseExportCommand(const std::vector<std::string>& arguments) {
    ExportRequest request;
    SolidSize size;
    bool solid = false, sized = false;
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
        } else if (a == "--stl") {
            solid = true;
        } else if (const SolidOption* option = SolidOptionNamed(a)) {
            if (left < 1) return Failure{a + " needs a value"};
            if (auto set = SetSolidOption(*option, arguments[++i], size); !set.ok())
                return Failure{set.error()};
            sized = true;
        } else if (!a.empty() && a[0] == '-') {
            return Failure{"unknown option " + a};
        } else {
            return Failure{"unexpected argument " + a};
        }
    }
    if (request.output.empty()) return Failure{"-o FILE is required"};
    if (sized && !solid) return Failure{"--width-mm, --exaggeration and --base-mm need --stl"};
    if (solid) {
        if (!request.bounds) return Failure{"--stl needs --bounds W S E N: the area to print"};
        request.solid = size;
    }
    return request;
}

bool AsksForProfile(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& a) {
        return a == "--profile" || a == "--profile-track";
    });
}

fileio::Result<ProfileRequest> ParseProfileCommand(const std::vector<std::string>& arguments) {
    ProfileRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const std::size_t left = arguments.size() - i - 1;
        if (a == "--data" || a == "-o" || a == "--profile-track") {
            if (left < 1 || arguments[i + 1].empty()) return Failure{a + " needs a value"};
            (a == "--data" ? request.dataDirectory
             : a == "-o"   ? request.output
                           : request.track) = arguments[++i];
        } else if (a == "--profile") {
            // The positions up to the next option.
            while (i + 1 < arguments.size() && arguments[i + 1].rfind("-", 0) != 0) {
                auto position = ParsePosition(arguments[++i]);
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
    if (!request.path.empty() && !request.track.empty())
        return Failure{"--profile and --profile-track exclude each other"};
    return request;
}

}  // namespace orovia::exporting
