#pragma once
// What orovia-render is asked to draw, read from its command line. Only the form of the request is
// checked here; whether the position lies on the map and the files exist is found out when the
// picture is made.

#include <optional>
#include <string>
#include <vector>

#include "fileio/Result.h"
#include "paths/PathProfile.h"
#include "render/ReliefBlend.h"
#include "view/ViewDirection.h"

enum class RenderedView { Main, Perspective, Topographic, CloseUp, Profile };
enum class RenderedPalette { HighContrast, Natural, ShadingOnly, File };

// An observer whose viewshed the map shades, as the viewer's Terrain > Viewshed does.
struct SightPoint {
    double latitude = 0;       // degrees N
    double longitudeWest = 0;  // degrees W
};

struct RenderRequest {
    double latitude = 0.0;   // degrees N
    double longitude = 0.0;  // degrees W
    std::string place;       // --place: a name to find (then the position is found later)
    int focusWidthMiles = 100;
    std::optional<int> exaggeration;  // a fixed vertical exaggeration; none: the heights scale
    RenderedPalette palette = RenderedPalette::HighContrast;
    std::string paletteFile;  // with RenderedPalette::File
    bool colors = false;
    bool cities = false;
    bool markings = false;
    bool profiles = false;  // close-ups as stacked profiles
    bool hillshade = false;
    int contourFeet = 0;  // 0: no contour lines
    ReliefBlend blend = ReliefBlend::Igor;
    RenderedView view = RenderedView::Main;
    ViewDirection look = ViewDirection::North;  // the way the 3D view looks
    std::optional<double> heading;              // degrees clockwise from north, instead of `look`
    int frames = 1;                             // more than 1: an animated PNG turning the view
    double turn = 360.0;                        // degrees the animation turns in all, clockwise
    int width = 587;                            // client pixels of the main window
    int height = 374;
    std::string dataDirectory;  // empty: not given
    std::string output;
    // A path drawn on the maps and draped on the 3D view: positions, or a GPS track file.
    std::vector<GeoPoint> path;
    std::string track;
    bool positionGiven = true;  // else the focus goes to the path's middle
    std::optional<SightPoint> viewshed = std::nullopt;

    // An animation whose focus follows the track, looking along it, instead of turning.
    bool FollowsTrack() const { return frames > 1 && !track.empty(); }
};

// The heading of frame k of the request (frame 0 the heading or way it looks), in degrees: the
// animation's turn shared evenly between its frames.
double FrameHeading(const RenderRequest& request, int frame);

// The request, or what is wrong with the command line (a usage error).
fileio::Result<RenderRequest> ParseRenderRequest(const std::vector<std::string>& arguments);

extern const char* const RenderUsage;
