// orovia-import: builds the viewer's map files from elevation rasters. Parses the command line,
// shows progress and reports; the work is done by RunImport.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ToolCommandLine.h"
#include "ToolOptions.h"
#include "import/Importer.h"

namespace {

const char* const Usage =
    "usage: orovia-import (--out DIR | --over DIR) [--force] [--land FILE]\n"
    "                     [--land-share FILE] [--sea FILE] [--lakes FILE] [--borders FILE]...\n"
    "                     [--zero-is-sea] [--units U] INPUT\n"
    "                     [[--zero-is-sea] [--units U] INPUT]...\n"
    "       orovia-import --help | --version\n"
    "\n"
    "Builds the map files (35115.dat ... 50125.dat) that the elevation rasters INPUT cover.\n"
    "INPUT may be a GDAL virtual path (/vsizip/dem.zip/dem.tif); after -- every argument is an\n"
    "INPUT. --name=VALUE is taken as --name VALUE.\n"
    "Any raster GDAL reads will do (GeoTIFF, SRTM .hgt, ESRI ASCII grid, netCDF ...). Earlier\n"
    "inputs take priority; later ones fill where earlier ones have no value. Samples that no\n"
    "input reaches are stored as sea, like the area of a missing map file; with --over they keep\n"
    "the values of the map files already there.\n"
    "\n"
    "  --out DIR          directory for the map files (made if missing)\n"
    "  --force            replace map files that exist; with --over, replace those that are\n"
    "                     damaged (not whole map files) instead of refusing to run\n"
    "  --over DIR         refine the map files in DIR: they are the last input, samples no\n"
    "                     INPUT covers keep their values, and the files are replaced there\n"
    "  --zero-is-sea      the next INPUT codes the ocean as exactly 0\n"
    "  --units U          the next INPUT's heights are in U: metres, feet or us-feet (US survey\n"
    "                     feet), whatever unit the file reports; without it the file's own unit\n"
    "                     is used (none: metres) and a unit not known here is an error\n"
    "  --land FILE        land polygons (any vector format GDAL reads); outside them is sea\n"
    "  --land-share FILE  land mask raster, 1 on land and 0 on water, finer than the samples;\n"
    "                     samples less than a third land are sea\n"
    "  --sea FILE         sea polygons\n"
    "  --lakes FILE       lake polygons; those whose surface lies near 4,200 feet are marked lake\n"
    "  --borders FILE     boundary lines, marked one sample wide (may be given again)\n";

using orovia::tools::Tool;

const Tool Importer{"orovia-import", Usage};

// The options, or what is wrong with the arguments.
struct Parsed {
    orovia::import::ImportOptions options;
    std::string error;
};

// What --zero-is-sea and --units say of the INPUT that follows them.
struct InputCoding {
    bool zeroIsSea = false;
    orovia::import::HeightUnit unit = orovia::import::HeightUnit::Reported;
};

// The map files' directories, the layers and --force.
void AddPlaces(orovia::tools::ToolOptions& options, orovia::import::ImportOptions& o) {
    const auto path = [&options](const char* name, std::string& member) {
        options.Checked(name, [&member](const std::string& value) -> fileio::Status {
            member = value;
            return {};
        });
    };
    path("--out", o.outDir);
    path("--over", o.overDir);
    path("--land", o.landLayer);
    path("--land-share", o.landShareLayer);
    path("--sea", o.seaLayer);
    path("--lakes", o.lakesLayer);
    options.Checked("--borders", [&o](const std::string& value) -> fileio::Status {
        o.borderLayers.push_back(value);
        return {};
    });
    options.Flag("--force", [&o] { o.force = true; });
}

Parsed Parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    auto& o = parsed.options;
    const auto fail = [&](const std::string& error) {
        parsed.error = error;
        return parsed;
    };
    orovia::tools::ToolOptions options;
    AddPlaces(options, o);
    // Keyed by the INPUT they describe: the one after those read so far.
    std::map<std::size_t, InputCoding> codings;
    options.Flag("--zero-is-sea", [&] { codings[options.OperandsSoFar()].zeroIsSea = true; });
    options.Checked("--units", [&](const std::string& value) -> fileio::Status {
        const auto unit = orovia::import::HeightUnitNamed(value);
        if (!unit) return fileio::Failure{"--units is metres, feet or us-feet, not " + value};
        codings[options.OperandsSoFar()].unit = *unit;
        return {};
    });
    std::vector<std::string> inputs;
    options.Operands(inputs);
    if (const auto read = options.Parse(arguments); !read.Ok()) return fail(read.Error());
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const InputCoding coding = codings.contains(k) ? codings[k] : InputCoding{};
        o.inputs.push_back({inputs[k], coding.zeroIsSea, coding.unit});
    }
    // Given after the last INPUT they would describe nothing, and heights would be misread.
    if (codings.contains(inputs.size()))
        return fail("--units and --zero-is-sea go before the INPUT they describe");
    if (!o.outDir.empty() && !o.overDir.empty()) return fail("--out and --over exclude each other");
    if ((o.outDir.empty() && o.overDir.empty()) || o.inputs.empty())
        return fail("--out DIR or --over DIR and at least one INPUT are needed");
    return parsed;
}

// Percentages on one line on a terminal, every quarter otherwise.
void ShowRows(int done, int total) {
    static const bool terminal = ::isatty(STDERR_FILENO) != 0;
    const int percent = done * 100 / total;
    if (terminal) {
        // The carriage return goes back to the start of the line, and the fixed width makes each
        // figure cover the one before.
        std::fprintf(stderr, "\r  %3d%%", percent);
        if (done == total) std::fputc('\n', stderr);
    } else if (done == total || done % (total / 4) == 0) {
        std::fprintf(stderr, "  %3d%%\n", percent);
    }
}

// The share of an input read, as rows are shown; a share lower than the last starts an input.
void ShowShare(double share) {
    // The last percentage printed, kept between calls; -1 means nothing has been printed yet for
    // the current input.
    static int shown = -1;
    static const bool terminal = ::isatty(STDERR_FILENO) != 0;
    // The cast cuts off the fraction, so 0.999 shows as 99 and 100 appears only once the share
    // reaches 1.
    const int percent = std::clamp(static_cast<int>(share * 100), 0, 100);
    // After one input ends at 100, the next one's 0 is lower and clears the mark, so its figures
    // are printed afresh.
    if (percent < shown) shown = -1;
    // Off a terminal a line is printed only when a new quarter is entered: after 0, 24 is dropped
    // (24/25 is 0) and 26 is printed (26/25 is 1). The test for shown >= 0 is needed because -1/25
    // is also 0 in integer division, which would swallow an input's first line.
    if (percent == shown || (!terminal && shown >= 0 && percent / 25 == shown / 25)) return;
    shown = percent;
    if (terminal) {
        std::fprintf(stderr, "\r  %3d%%", percent);
        // Reached once per input, since a repeated 100 has already returned above; it ends the
        // line that the carriage returns kept rewriting.
        if (percent == 100) std::fputc('\n', stderr);
    } else {
        std::fprintf(stderr, "  %3d%%\n", percent);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto answered = orovia::tools::AnswerHelpOrVersion(Importer, arguments))
        return *answered;
    const Parsed parsed = Parse(arguments);
    if (!parsed.error.empty()) return orovia::tools::UsageError(Importer, parsed.error);
    orovia::import::ImportProgress progress;
    progress.step = [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); };
    progress.rows = ShowRows;
    progress.reading = ShowShare;
    progress.note = [](const std::string& line) {
        std::fprintf(stderr, "orovia-import: note: %s\n", line.c_str());
    };
    auto result = orovia::import::RunImport(parsed.options, progress);
    if (!result.Ok()) return orovia::tools::InputError(Importer, result.Error());
    for (const auto& file : result.Value().written) {
        std::printf("wrote %s (%zu bytes", file.path.c_str(), file.bytes);
        if (file.lakes > 0) std::printf(", %d lake%s", file.lakes, file.lakes == 1 ? "" : "s");
        if (file.unfilled > 0)
            std::printf(", %d samples without data, stored as sea", file.unfilled);
        std::printf(")\n");
    }
    for (const auto& name : result.Value().skipped)
        std::printf("skipped %s: no input has a value there\n", name.c_str());
    return 0;
}
