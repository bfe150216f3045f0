#include "RenderRequest.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

#include "NumberText.h"
#include "TypedPosition.h"

const char* const RenderUsage =
    "usage: orovia-render --lat DEG --lon DEG [--focus-width MILES]\n"
    "                     [--exaggeration N | --auto-scale]\n"
    "                     [--palette high-contrast|natural|shading|FILE.pal]\n"
    "                     [--colors] [--cities] [--markings] [--profiles]\n"
    "                     [--view main|3d|topo|closeup] [--look north|east|south|west]\n"
    "                     [--size WxH] [--viewshed LAT,LON] [--data DIR] -o OUT.png\n"
    "       orovia-render --help | --version\n"
    "\n"
    "Draws what the viewer would show and writes it as a PNG file. Longitudes are degrees west.\n"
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
                                                           {"closeup", RenderedView::CloseUp}};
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
    if (!latitudeGiven || !longitudeGiven) return "--lat and --lon are required";
    if (request.output.empty()) return "-o is required";
    if (autoScale && request.exaggeration)
        return "--exaggeration and --auto-scale exclude each other";
    if (sizeGiven && request.view == RenderedView::CloseUp)
        return "a close-up is always 300x300; --size does not apply";
    if (request.profiles && request.view != RenderedView::CloseUp)
        return "--profiles applies to --view closeup only";
    if (request.viewshed &&
        (request.view == RenderedView::Perspective || request.view == RenderedView::CloseUp))
        return "--viewshed shades the map: --view main or topo";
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
        {"--viewshed",
         [&](const std::string& v) {
             const auto reading = orovia::tools::ParseTypedPosition("--viewshed", v);
             if (reading.position)
                 request.viewshed =
                     SightPoint{reading.position->latitude, reading.position->longitudeWest};
             return reading.position.has_value();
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
    };
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        if (const auto flag = flags.find(name); flag != flags.end()) {
            flag->second();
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
    return request;
}
