#include "RenderRequest.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>

#include "NumberText.h"
#include "ToolOptions.h"
#include "TypedPosition.h"

const char* const RenderUsage =
    "usage: orovia-render --lat DEG --lon DEG | --place NAME [--focus-width MILES]\n"
    "                     [--exaggeration N | --auto-scale]\n"
    "                     [--palette high-contrast|natural|shading|FILE.pal]\n"
    "                     [--colors] [--cities] [--markings] [--profiles]\n"
    "                     [--view main|3d|topo|closeup|profile]\n"
    "                     [--look north|east|south|west | --heading DEG]\n"
    "                     [--frames N [--turn DEG]] [--path LAT,LON LAT,LON ... | --track "
    "FILE.gpx]\n"
    "                     [--size WxH] [--viewshed LAT,LON] [--data DIR] -o OUT.png\n"
    "       orovia-render --help | --version\n"
    "\n"
    "Draws what the viewer would show and writes it as a PNG file. Longitudes are degrees west.\n"
    "With --path or --track the path is drawn on the map and the 3D view (without --lat and\n"
    "--lon the focus goes to its middle), and --view profile draws its profile window.\n"
    "With --frames the 3D view turns by --turn degrees (360 unless given) over N frames,\n"
    "written as an animated PNG; with --track instead the focus follows the track from its\n"
    "start to its end, looking along it.\n"
    "-o - writes the picture on standard output; --name=VALUE is taken as --name VALUE.\n"
    "Without --data the map files the viewer uses are read: those of its working directory,\n"
    "else the installed ones. man orovia-render says more of each option.\n";

namespace {

constexpr int MaxSide = 8192;   // pixels; larger pictures would take gigabytes
constexpr int MaxFrames = 720;  // two a degree of a whole turn

using fileio::Failure;

using orovia::tools::ParseNumber;

// The range is tested on the double, before the cast, because converting a double that doesn't fit
// an int is undefined. Fractions such as 2.5 give nothing, and so does NaN, which is unequal even
// to its own floor.
std::optional<int> ParseWhole(const std::string& text, int low, int high) {
    const auto value = ParseNumber(text);
    if (!value || *value != std::floor(*value) || *value < low || *value > high)
        return std::nullopt;
    return static_cast<int>(*value);
}

// "36.606,118.063": degrees N, then degrees W without a sign.
std::optional<GeoPoint> ParsePosition(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto latitude = ParseNumber(text.substr(0, comma));
    const auto longitude = ParseNumber(text.substr(comma + 1));
    if (!latitude || !longitude || *longitude < 0) return std::nullopt;
    return GeoPoint{*latitude, *longitude};
}

// Splits at the first x, so "800x600" gives 800 and 600. The outputs are written only when both
// halves are good; "9000x600" exceeds MaxSide and leaves them alone.
bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = ParseWhole(text.substr(0, x), 1, MaxSide);
    const auto h = ParseWhole(text.substr(x + 1), 1, MaxSide);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}

// Contour intervals the map can draw, in feet.
constexpr int MinContourFeet = 10;
constexpr int MaxContourFeet = 10000;

bool ParseBlend(const std::string& text, ReliefBlend& blend) {
    if (text == "igor")
        blend = ReliefBlend::Igor;
    else if (text == "multiply")
        blend = ReliefBlend::SoftMultiply;
    else
        return false;
    return true;
}

bool ParseView(const std::string& text, RenderedView& view) {
    static const std::map<std::string, RenderedView> views{{"main", RenderedView::Main},
                                                           {"3d", RenderedView::Perspective},
                                                           {"topo", RenderedView::Topographic},
                                                           {"closeup", RenderedView::CloseUp},
                                                           {"profile", RenderedView::Profile}};
    const auto found = views.find(text);
    if (found == views.end()) return false;
    view = found->second;
    return true;
}

// Can't fail: any text that isn't a built-in name is taken as a file path, so a misspelt name only
// shows up once that file is opened. A built-in name given after a file leaves paletteFile filled,
// so readers must go by `palette` first.
void ParsePalette(const std::string& text, RenderRequest& request) {
    static const std::map<std::string, RenderedPalette> named{
        {"high-contrast", RenderedPalette::HighContrast},
        {"natural", RenderedPalette::Natural},
        {"shading", RenderedPalette::ShadingOnly}};
    const auto found = named.find(text);
    request.palette = found == named.end() ? RenderedPalette::File : found->second;
    if (found == named.end()) request.paletteFile = text;
}

// What an option's value must be, said when it is not, or nothing.
std::string ValueForm(const std::string& option) {
    static const std::map<std::string, std::string> forms{
        {"--lat", "degrees north, 30 to 50 on the map, as a decimal number such as 39.5"},
        {"--lon", "degrees west, 105 to 125 on the map, as a decimal number such as 122.25"},
        {"--focus-width", "whole miles from 30 to 300"},
        {"--exaggeration", "a whole number from 1 to 50"},
        {"--size", "WxH, each from 1 to 8192 pixels"},
        {"--view", "main, 3d, topo or closeup"},
        {"--look", "north, east, south or west"},
    };
    const auto found = forms.find(option);
    return found == forms.end() ? "" : found->second;
}

// A latitude or longitude: a plain decimal number no farther from 0 than `limit` degrees, so
// that what is said of a position off the map stays short.
std::optional<double> ParseDegrees(const std::string& text, double limit) {
    const auto value = ParseNumber(text);
    if (!value || std::fabs(*value) > limit) return std::nullopt;
    return value;
}

// The checks that need the whole command line.
std::optional<std::string> Incomplete(const RenderRequest& request, bool latitudeGiven,
                                      bool longitudeGiven, bool autoScale, bool sizeGiven) {
    if (!request.place.empty() && (latitudeGiven || longitudeGiven))
        return "--place and --lat/--lon exclude each other";
    const bool path = !request.path.empty() || !request.track.empty();
    if (request.place.empty() && (!latitudeGiven || !longitudeGiven) && !path)
        return "--lat and --lon are required";
    // With a path the focus may go to its middle, but not half of it.
    if (latitudeGiven != longitudeGiven) return "--lat and --lon are required";
    if (!request.path.empty() && !request.track.empty())
        return "--path and --track exclude each other";
    if (request.view == RenderedView::Profile && !path)
        return "--view profile needs --path or --track";
    if (sizeGiven && request.view == RenderedView::Profile)
        return "the profile window is always 640x360; --size does not apply";
    if (request.output.empty()) return "-o is required";
    if (autoScale && request.exaggeration)
        return "--exaggeration and --auto-scale exclude each other";
    if (sizeGiven && request.view == RenderedView::CloseUp)
        return "a close-up is always 300x300; --size does not apply";
    if (request.profiles && request.view != RenderedView::CloseUp)
        return "--profiles applies to --view closeup only";
    if (request.viewshed && request.view != RenderedView::Main &&
        request.view != RenderedView::Topographic)
        return "--viewshed shades the map: --view main or topo";
    if (request.frames > 1 &&
        (request.view == RenderedView::Topographic || request.view == RenderedView::CloseUp))
        return "--frames turns the 3D view: --view main or 3d";
    return std::nullopt;
}

// The options that exclude each other or need another one.
std::optional<std::string> Clashing(const RenderRequest& request, bool lookGiven, bool framesGiven,
                                    bool turnGiven, bool positionGiven) {
    const bool headingGiven = request.heading.has_value();
    if (lookGiven && headingGiven) return "--look and --heading exclude each other";
    if (turnGiven && !framesGiven) return "--turn needs --frames";
    if (turnGiven && !request.track.empty())
        return "--turn and --track exclude each other: with --track the frames follow the track "
               "instead of turning";
    if (request.FollowsTrack() && (lookGiven || headingGiven))
        return "--frames with --track looks along the track; --look and --heading do not apply";
    if (request.FollowsTrack() && positionGiven)
        return "--frames with --track centres each frame on the track; --lat, --lon and --place "
               "do not apply";
    return std::nullopt;
}

// The flags, which set a member or note that they were given.
void AddFlags(orovia::tools::ToolOptions& options, RenderRequest& request, bool& autoScale) {
    options.Flag("--colors", [&] { request.colors = true; });
    options.Flag("--cities", [&] { request.cities = true; });
    options.Flag("--markings", [&] { request.markings = true; });
    options.Flag("--profiles", [&] { request.profiles = true; });
    options.Flag("--auto-scale", [&] { autoScale = true; });
    options.Flag("--hillshade", [&] { request.hillshade = true; });
}

// Options whose value is a name or a file, taken as it is but for being empty.
void AddNames(orovia::tools::ToolOptions& options, RenderRequest& request) {
    const auto text = [&options](const char* name, std::string& member) {
        options.Valued(name, [&member](const std::string& v) {
            member = v;
            return !v.empty();
        });
    };
    text("--place", request.place);
    text("--data", request.dataDirectory);
    text("-o", request.output);
    text("--track", request.track);
    options.Valued("--palette", [&](const std::string& v) {
        ParsePalette(v, request);
        return !v.empty();
    });
    options.Valued("--blend", [&](const std::string& v) { return ParseBlend(v, request.blend); });
    options.Valued(
        "--view", [&](const std::string& v) { return ParseView(v, request.view); },
        ValueForm("--view"));
}

struct GivenOptions {
    bool latitude = false, longitude = false, autoScale = false, size = false;
    bool look = false, frames = false, turn = false;
};

// The position, the view and the picture's form: numbers and directions.
void AddNumbers(orovia::tools::ToolOptions& options, RenderRequest& request, GivenOptions& given) {
    options.Valued(
        "--lat",
        [&](const std::string& v) {
            const auto value = ParseDegrees(v, 90);
            if (value) request.latitude = *value;
            return given.latitude = value.has_value();
        },
        ValueForm("--lat"));
    options.Valued(
        "--lon",
        [&](const std::string& v) {
            const auto value = ParseDegrees(v, 360);
            if (value) request.longitude = *value;
            return given.longitude = value.has_value();
        },
        ValueForm("--lon"));
    const auto whole = [&options](const char* name, int low, int high, const auto& keep) {
        options.Valued(
            name,
            [=](const std::string& v) {
                const auto value = ParseWhole(v, low, high);
                if (value) keep(*value);
                return value.has_value();
            },
            ValueForm(name));
    };
    whole("--focus-width", 30, 300, [&](int v) { request.focusWidthMiles = v; });
    whole("--exaggeration", 1, 50, [&](int v) { request.exaggeration = v; });
    whole("--contours", MinContourFeet, MaxContourFeet, [&](int v) { request.contourFeet = v; });
    whole("--frames", 1, MaxFrames, [&](int v) {
        request.frames = v;
        given.frames = true;
    });
    options.Valued(
        "--look",
        [&](const std::string& v) {
            const auto direction = DirectionNamed(v);
            if (direction) request.look = *direction;
            return given.look = direction.has_value();
        },
        ValueForm("--look"));
    options.Valued("--heading", [&](const std::string& v) {
        request.heading = ParseNumber(v);
        return request.heading.has_value();
    });
    options.Valued("--turn", [&](const std::string& v) {
        const auto value = ParseNumber(v);
        if (value) request.turn = *value;
        return given.turn = value.has_value();
    });
    options.Valued(
        "--size",
        [&](const std::string& v) {
            return given.size = ParseSize(v, request.width, request.height);
        },
        ValueForm("--size"));
}

// The path and the observer: positions as LAT,LON.
void AddPositions(orovia::tools::ToolOptions& options, RenderRequest& request) {
    options.Valued("--viewshed", [&](const std::string& v) {
        const auto reading = orovia::tools::ParseTypedPosition("--viewshed", v);
        if (reading.position)
            request.viewshed =
                SightPoint{reading.position->latitude, reading.position->longitudeWest};
        return reading.position.has_value();
    });
    options.Listed(
        "--path",
        [&](const std::string& v) -> fileio::Status {
            const auto position = ParsePosition(v);
            if (!position) return Failure{"bad value for --path: " + v};
            request.path.push_back(*position);
            return {};
        },
        2, "--path needs two positions or more: LAT,LON LAT,LON");
}

}  // namespace

fileio::Result<RenderRequest> ParseRenderRequest(const std::vector<std::string>& arguments) {
    RenderRequest request;
    GivenOptions given;
    orovia::tools::ToolOptions options;
    AddFlags(options, request, given.autoScale);
    AddNames(options, request);
    AddNumbers(options, request, given);
    AddPositions(options, request);
    if (const auto read = options.Parse(arguments); !read.Ok()) return Failure{read.Error()};
    if (const auto missing =
            Incomplete(request, given.latitude, given.longitude, given.autoScale, given.size))
        return Failure{*missing};
    if (const auto clash = Clashing(request, given.look, given.frames, given.turn,
                                    given.latitude || given.longitude || !request.place.empty()))
        return Failure{*clash};
    request.positionGiven = given.latitude;
    return request;
}

double FrameHeading(const RenderRequest& request, int frame) {
    const double start = request.heading.value_or(static_cast<int>(request.look) * 90.0);
    return start + frame * request.turn / request.frames;
}
