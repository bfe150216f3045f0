#include "ExportCommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "NumberText.h"
#include "OptionText.h"
#include "SheetMosaic.h"

namespace orovia::exporting {

const char* const ExportUsage =
    "usage: orovia-export [--data DIR] [--bounds W S E N] -o FILE.tif\n"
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
    "  --name=VALUE is taken as --name VALUE.\n";

namespace {

using fileio::Failure;

using orovia::tools::ParseNumber;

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

}  // namespace

fileio::Result<ExportRequest> ParseExportCommand(const std::vector<std::string>& arguments) {
    ExportRequest request;
    // "--name=value" is taken as "--name value"; after "--" nothing is an option, and the export
    // takes nothing else.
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
        } else if (!a.empty() && a[0] == '-') {
            return Failure{"unknown option " + a};
        } else {
            return Failure{"unexpected argument " + a};
        }
    }
    if (request.output.empty()) return Failure{"-o FILE is required"};
    if (request.output == "-")
        return Failure{
            "-o -: a GeoTIFF cannot be written to standard output, since GIS tools "
            "seek in it as they read it; name a file"};
    return request;
}

}  // namespace orovia::exporting
