#pragma once
// What orovia-render is asked to draw, read from its command line. Only the form of the request is
// checked here; whether the position lies on the map and the files exist is found out when the
// picture is made.

#include <optional>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "view/ViewDirection.h"

enum class RenderedView { Main, Perspective, Topographic, CloseUp };
enum class RenderedPalette { HighContrast, Natural, ShadingOnly, File };

// An observer whose viewshed the map shades, as the viewer's Terrain > Viewshed does.
struct SightPoint {
    double latitude = 0;       // degrees N
    double longitudeWest = 0;  // degrees W
};

struct RenderRequest {
    double latitude = 0.0;   // degrees N
    double longitude = 0.0;  // degrees W
    int focusWidthMiles = 100;
    std::optional<int> exaggeration;  // a fixed vertical exaggeration; none: the heights scale
    RenderedPalette palette = RenderedPalette::HighContrast;
    std::string paletteFile;  // with RenderedPalette::File
    bool colors = false;
    bool cities = false;
    bool markings = false;
    bool profiles = false;  // close-ups as stacked profiles
    RenderedView view = RenderedView::Main;
    ViewDirection look = ViewDirection::North;  // the way the 3D view looks
    int width = 587;                            // client pixels of the main window
    int height = 374;
    std::string dataDirectory;  // empty: not given
    std::string output;
    std::optional<SightPoint> viewshed = std::nullopt;
};

// The request, or what is wrong with the command line (a usage error).
fileio::Result<RenderRequest> ParseRenderRequest(const std::vector<std::string>& arguments);

extern const char* const RenderUsage;
