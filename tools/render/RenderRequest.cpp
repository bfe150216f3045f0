#include "RenderRequest.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "NumberText.h"

const char* const RenderUsage =
    "usage: orovia-render --lat DEG --lon DEG | --place NAME [--focus-width MILES]\n"
    "                     [--exaggeration N | --auto-scale]\n"
    "                     [--palette high-contrast|natural|shading|FILE.pal]\n"
    "                     [--colors] [--cities] [--markings] [--profiles]\n"
    "                     [--view main|3d|topo|closeup|profile] [--look north|east|south|west]\n"
    "                     [--path LAT,LON LAT,LON ... | --track FILE.gpx]\n"
    "                     [--size WxH] [--data DIR] -o OUT.png\n"
    "       orovia-render --help | --version\n"
    "\n"
    "Draws what the viewer would show and writes it as a PNG file. Longitudes are degrees west.\n"
    "With --path or --track the path is drawn on the map and the 3D view (without --lat and\n"
    "--lon the focus goes to its middle), and --view profile draws its profile window.\n"
    "Without --data the map files the viewer uses are read: those of its working directory,\n"
    "else the installed ones. man orovia-render says more of each option.\n";

namespace {

constexpr int MaxSide = 8192;  // pixels; larger pictures would take gigabytes

using fileio::Failure;

using orovia::tools::ParseNumber;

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

void ParsePalette(const std::string& text, RenderRequest& request) {
    static const std::map<std::string, RenderedPalette> named{
        {"high-contrast", RenderedPalette::HighContrast},
        {"natural", RenderedPalette::Natural},
        {"shading", RenderedPalette::ShadingOnly}};
    const auto found = named.find(text);
    request.palette = found == named.end() ? RenderedPalette::File : found->second;
    if (found == named.end()) request.paletteFile = text;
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
    return std::nullopt;
}

}  // namespace

fileio::Result<RenderRequest> ParseRenderRequest(const std::vector<std::string>& arguments) {
    RenderRequest request;
    bool latitudeGiven = false, longitudeGiven = false, autoScale = false, sizeGiven = false;
    const std::map<std::string, std::function<bool()>> flags{
        {"--colors", [&] { return request.colors = true; }},
        {"--cities", [&] { return request.cities = true; }},
        {"--markings", [&] { return request.markings = true; }},
        {"--profiles", [&] { return request.profiles = true; }},
        {"--auto-scale", [&] { return autoScale = true; }},
    };
    const std::map<std::string, std::function<bool(const std::string&)>> valued{
        {"--lat",
         [&](const std::string& v) {
             const auto value = ParseNumber(v);
             if (value) request.latitude = *value;
             return latitudeGiven = value.has_value();
         }},
        {"--lon",
         [&](const std::string& v) {
             const auto value = ParseNumber(v);
             if (value) request.longitude = *value;
             return longitudeGiven = value.has_value();
         }},
        {"--place",
         [&](const std::string& v) {
             request.place = v;
             return !v.empty();
         }},
        {"--focus-width",
         [&](const std::string& v) {
             const auto value = ParseWhole(v, 30, 300);
             if (value) request.focusWidthMiles = *value;
             return value.has_value();
         }},
        {"--exaggeration",
         [&](const std::string& v) {
             request.exaggeration = ParseWhole(v, 1, 50);
             return request.exaggeration.has_value();
         }},
        {"--palette",
         [&](const std::string& v) {
             ParsePalette(v, request);
             return !v.empty();
         }},
        {"--view", [&](const std::string& v) { return ParseView(v, request.view); }},
        {"--look",
         [&](const std::string& v) {
             const auto direction = DirectionNamed(v);
             if (direction) request.look = *direction;
             return direction.has_value();
         }},
        {"--size",
         [&](const std::string& v) {
             return sizeGiven = ParseSize(v, request.width, request.height);
         }},
        {"--data",
         [&](const std::string& v) {
             request.dataDirectory = v;
             return !v.empty();
         }},
        {"-o",
         [&](const std::string& v) {
             request.output = v;
             return !v.empty();
         }},
        {"--track",
         [&](const std::string& v) {
             request.track = v;
             return !v.empty();
         }},
    };
    // Options that take the values up to the next option.
    const std::map<std::string, std::function<bool(const std::string&)>> listed{
        {"--path",
         [&](const std::string& v) {
             const auto position = ParsePosition(v);
             if (position) request.path.push_back(*position);
             return position.has_value();
         }},
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (const auto flag = flags.find(name); flag != flags.end()) {
            flag->second();
            continue;
        }
        if (const auto list = listed.find(name); list != listed.end()) {
            std::size_t taken = 0;
            for (; i + 1 < arguments.size() && arguments[i + 1].rfind("-", 0) != 0; ++taken) {
                const std::string& value = arguments[++i];
                if (!list->second(value)) return Failure{"bad value for " + name + ": " + value};
            }
            if (taken < 2) return Failure{name + " needs two positions or more: LAT,LON LAT,LON"};
            continue;
        }
        const auto option = valued.find(name);
        if (option == valued.end()) return Failure{"unknown argument " + name};
        if (i + 1 == arguments.size()) return Failure{name + " needs a value"};
        const std::string& value = arguments[++i];
        if (!option->second(value)) return Failure{"bad value for " + name + ": " + value};
    }
    if (const auto missing =
            Incomplete(request, latitudeGiven, longitudeGiven, autoScale, sizeGiven))
        return Failure{*missing};
    request.positionGiven = latitudeGiven;
    return request;
}
