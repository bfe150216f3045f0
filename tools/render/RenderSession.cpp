#include "RenderSession.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "closeup/CloseUpWindow.h"
#include "gdi/PngEncoding.h"
#include "gdi/Surface.h"
#include "mainwin/MainWindow.h"
#include "mainwin/MapLoading.h"
#include "mainwin/ProfileWindow.h"
#include "mainwin/ReliefApp.h"
#include "palette/PaletteFile.h"
#include "paths/TrackCourse.h"
#include "paths/TrackFile.h"
#include "terrain/ElevationCode.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"
#include "view/DecimalText.h"
#include "view/FocusArea.h"
#include "view/GoToLocation.h"
#include "view/ViewHeading.h"
#include "win/classlib/Modal.h"
#include "win/messaging/FrameMetrics.h"
#include "win/messaging/Messages.h"
#include "win/widgets/DeviceContext.h"
#include "win/widgets/WindowScreen.h"

namespace {

using fileio::Failure;

constexpr int FrameMilliseconds = 100;  // ten frames a second

// Message boxes are answered at once and their texts kept: nobody is there to read them.
class NoticeCollector final : public win::ModalResponder {
public:
    NoticeCollector() { win::InstallModalResponder(this); }
    ~NoticeCollector() override { win::InstallModalResponder(nullptr); }
    NoticeCollector(const NoticeCollector&) = delete;
    NoticeCollector& operator=(const NoticeCollector&) = delete;

    int Answer(win::ModalQuestion& question) override {
        notices.push_back(question.text);
        return question.kind == win::ModalKind::MessageBox ? IDOK : IDCANCEL;
    }
    std::vector<std::string> notices;
};

// The grid row and column of the position on the window's sheet, as Go To Location takes them.
std::int16_t RowOf(const TMainWindow& window, const RenderRequest& request) {
    return GridOffsetOf(window.SheetLatitude, static_cast<float>(request.latitude));
}

std::int16_t ColumnOf(const TMainWindow& window, const RenderRequest& request) {
    return GridOffsetOf(window.SheetLongitude, static_cast<float>(request.longitude));
}

// The 1 x 1 degree cell holding the position, as the main window names cells; a position on the
// sheet's southern or eastern edge is in the cell inside it.
struct GridCell {
    std::int16_t rowEnd, columnEnd;
};

GridCell CellOf(const TMainWindow& window, const RenderRequest& request) {
    return {CellEndOf(std::min<std::int16_t>(RowOf(window, request), GridRows - 1)),
            CellEndOf(std::min<std::int16_t>(ColumnOf(window, request), GridColumns - 1))};
}

// The sheet that serves the position, the focus centred on it as far as the sheet allows, the
// focus width and the exaggeration; as Go To Location and the start-up set them.
void PlaceFocus(TMainWindow& window, const RenderRequest& request) {
    const auto latitude = static_cast<float>(request.latitude);
    const auto longitude = static_cast<float>(request.longitude);
    ChooseSheet(static_cast<std::int16_t>(latitude), static_cast<std::int16_t>(longitude),
                window.CandidateLatitude, window.CandidateLongitude, window.Slots);
    window.SheetLatitude = window.CandidateLatitude;
    window.SheetLongitude = window.CandidateLongitude;
    window.FocusRow = RowOf(window, request);
    window.FocusColumn = ColumnOf(window, request);
    window.FocusWidthMiles = static_cast<std::int16_t>(request.focusWidthMiles);
    window.AutoScale = request.exaggeration ? 0 : 1;
    window.Exaggeration = static_cast<std::int16_t>(request.exaggeration.value_or(1));
    UpdateFocusArea(window);
}

void ChooseOptions(TMainWindow& window, const RenderRequest& request) {
    window.ShowColors = request.colors;
    window.ShowCities = request.cities;
    window.ShowMarkings = request.markings;
    const ViewHeading heading = HeadingOf(FrameHeading(request, 0));
    window.LookDirection = heading.quarter;
    window.LookTurn = heading.turn;
    window.ShowHillshade = request.hillshade;
    window.ContourFeet = static_cast<std::int16_t>(request.contourFeet);
    window.Blend = request.blend;
    window.Expanded3D = request.view == RenderedView::Perspective;
    window.ExpandedTopo =
        request.view == RenderedView::Topographic || request.view == RenderedView::CloseUp;
    // The expanded map marks the position's cell, as after going to a position in it.
    if (window.ExpandedTopo) {
        const GridCell cell = CellOf(window, request);
        window.CloseUpRow = cell.rowEnd;
        window.CloseUpColumn = cell.columnEnd;
    }
}

void ChoosePalette(PaletteSelection& selection, RenderedPalette palette, const Palette& custom) {
    selection = PaletteSelection{};
    ShadingOnlyMode = false;
    switch (palette) {
        case RenderedPalette::HighContrast:
            selection.UseHighContrast = 1;
            FillCurrentPalette(PaletteKind::HighContrast);
            break;
        case RenderedPalette::Natural:
            selection.UseNatural = 1;
            FillCurrentPalette(PaletteKind::Natural);
            break;
        case RenderedPalette::ShadingOnly:
            ShadingOnlyMode = true;
            break;
        case RenderedPalette::File:
            selection.UseCustom = 1;
            CustomPalette = custom;
            FillCurrentPalette(PaletteKind::Custom);
            break;
    }
}

// The viewer's application, its main window set up before it is shown as a start from a
// settings file holding the request would leave it, with the options, palette and display mode
// chosen: the first map loaded is the request's, and one paint draws the picture.
class RenderApp final : public TReliefApp {
public:
    RenderApp(const RenderRequest& request, const Palette& custom)
        : TReliefApp(AppName, HINSTANCE{1}, HINSTANCE{}, "", SW_SHOWNORMAL),
          request_(request),
          custom_(custom) {}

protected:
    void InitMainWindow() override {
        auto window = std::make_unique<TMainWindow>(nullptr, Name.c_str());
        const win::ClientSize outer =
            win::OuterSizeFor(window->Attr.Style, true, request_.width, request_.height);
        window->Attr.W = outer.width;
        window->Attr.H = outer.height;
        PlaceFocus(*window, request_);
        ChooseOptions(*window, request_);
        ChoosePalette(*window, request_.palette, custom_);
        MainWindow = std::move(window);
    }

private:
    const RenderRequest& request_;
    const Palette& custom_;
};

std::string PositionText(const RenderRequest& request) {
    return FixedText(request.latitude, 2) + " N " + FixedText(request.longitude, 2) + " W";
}

// The request's position must lie on the map, and some map file of its sheet must be here.
fileio::Status CheckPosition(const RenderRequest& request) {
    const auto latitude = static_cast<float>(request.latitude);
    const auto longitude = static_cast<float>(request.longitude);
    if (!InMapRange(latitude, longitude))
        return Failure{PositionText(request) +
                       " is not on the map (30 to 50 N, 105 to 125 W; longitudes in degrees west)"};
    std::int16_t sheetLatitude = 0, sheetLongitude = 0;
    MapFileSlots slots{};
    ChooseSheet(static_cast<std::int16_t>(latitude), static_cast<std::int16_t>(longitude),
                sheetLatitude, sheetLongitude, slots);
    const bool anyFile = std::any_of(slots.begin(), slots.end(), [](const MapFileSlot& slot) {
        return !slot.IsEmpty() && std::filesystem::is_regular_file(MapFileName(slot));
    });
    if (!anyFile)
        return Failure{"no map file for " + PositionText(request) + " in " + request.dataDirectory};
    return {};
}

// The close-up window of the position's cell, as a double click on the cell opens it.
TCloseUpWindow* OpenCloseUp(TMainWindow& window, const RenderRequest& request) {
    const GridCell cell = CellOf(window, request);
    const int latitude = window.SheetLatitude - cell.rowEnd / CloseUpSamples;
    const int longitude = window.SheetLongitude - cell.columnEnd / CloseUpSamples;
    auto closeUp =
        std::make_unique<TCloseUpWindow>(&window, latitude, longitude, cell.rowEnd, cell.columnEnd);
    closeUp->ShowMarkings = request.markings;
    closeUp->ContourMode = request.profiles;
    return static_cast<TCloseUpWindow*>(window.GetModule()->MakeWindow(std::move(closeUp)));
}

// The whole client area painted afresh, as a PNG file's bytes; empty when it cannot be encoded.
std::vector<std::uint8_t> PaintedClientAsPng(HWND window) {
    InvalidateRect(window, nullptr, true);
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    std::vector<std::uint8_t> png = gdi::EncodePng(*gdi::TargetOf(dc));
    ReleaseDC(window, dc);
    return png;
}

// The path shown in the window as the viewer shows one it has drawn, its profile window opened.
fileio::Status ShowRequestedPath(TMainWindow& window, std::vector<PathPoint> points) {
    if (!PathOnSheet(points, SheetPlacement{window.SheetLatitude, window.SheetLongitude}))
        return Failure{
            "the path does not lie on the map sheet of the position (10 degrees of "
            "longitude by 5 of latitude)"};
    window.ShowPath(std::move(points));
    if (!OpenProfileWindow(window)) return Failure{"the profile window could not be made"};
    return {};
}

// The whole client area painted afresh for each frame, as an animated PNG file's bytes; empty
// when it cannot be encoded. `placeFrame` sets the window up for frame k.
template <class PlaceFrame>
std::vector<std::uint8_t> AnimatedClientAsPng(TMainWindow& window, int frames,
                                              PlaceFrame placeFrame) {
    gdi::AnimatedPng animation(frames, FrameMilliseconds);
    for (int k = 0; k < frames; ++k) {
        placeFrame(k);
        InvalidateRect(window.HWindow, nullptr, true);
        UpdateWindow(window.HWindow);
        const HDC dc = GetDC(window.HWindow);
        const bool added = animation.AddFrame(*gdi::TargetOf(dc));
        ReleaseDC(window.HWindow, dc);
        if (!added) return {};
    }
    return animation.Finish();
}

void LookAlong(TMainWindow& window, double degrees) {
    const ViewHeading heading = HeadingOf(degrees);
    window.LookDirection = heading.quarter;
    window.LookTurn = heading.turn;
}

std::vector<std::uint8_t> TurningClientAsPng(TMainWindow& window, const RenderRequest& request) {
    return AnimatedClientAsPng(window, request.frames,
                               [&](int k) { LookAlong(window, FrameHeading(request, k)); });
}

// Frame k of an animation following the track: the still picture's request centred on the place
// k / (N - 1) of the track's length along it, looking the way the track goes there.
RenderRequest FollowingFrame(const RenderRequest& request, const TrackCourse& course, int k) {
    const double metres = course.LengthMetres() * k / (request.frames - 1);
    const GeoPoint place = course.PlaceAt(metres);
    RenderRequest frame = request;
    frame.latitude = place.latitude;
    frame.longitude = place.longitudeWest;
    frame.heading = course.HeadingAt(metres);
    frame.frames = 1;
    frame.positionGiven = true;
    return frame;
}

// Each frame's place must be one its still picture could be drawn at: on the map, with a map
// file of its sheet here, and the sheet holding the whole track.
fileio::Status CheckFollowingFrames(const RenderRequest& request, const TrackCourse& course,
                                    const std::vector<PathPoint>& points) {
    for (int k = 0; k < request.frames; ++k) {
        const RenderRequest frame = FollowingFrame(request, course, k);
        const std::string which = "frame " + std::to_string(k) + " at " + PositionText(frame);
        if (const auto position = CheckPosition(frame); !position.Ok())
            return Failure{which + ": " + position.Error()};
        std::int16_t sheetLatitude = 0, sheetLongitude = 0;
        MapFileSlots slots{};
        ChooseSheet(static_cast<std::int16_t>(static_cast<float>(frame.latitude)),
                    static_cast<std::int16_t>(static_cast<float>(frame.longitude)), sheetLatitude,
                    sheetLongitude, slots);
        if (!PathOnSheet(points, SheetPlacement{sheetLatitude, sheetLongitude}))
            return Failure{which +
                           ": the track does not lie on its map sheet (10 degrees of "
                           "longitude by 5 of latitude)"};
    }
    return {};
}

// The window set up as the still picture of `frame` sets it up: the focus on its place, on the
// sheet that serves it (loaded, and the track shown on it afresh, when that is another sheet),
// looking along its heading.
void PlaceFollowingFrame(TMainWindow& window, const RenderRequest& frame,
                         const std::vector<PathPoint>& points) {
    const std::int16_t sheetLatitude = window.SheetLatitude;
    const std::int16_t sheetLongitude = window.SheetLongitude;
    PlaceFocus(window, frame);
    if (window.SheetLatitude != sheetLatitude || window.SheetLongitude != sheetLongitude) {
        LoadMap(false, window, window.HWindow, window.Overview.surface);
        window.ShowPath(points);
    }
    LookAlong(window, FrameHeading(frame, 0));
}

std::vector<std::uint8_t> FollowingClientAsPng(TMainWindow& window, const RenderRequest& request,
                                               const TrackCourse& course,
                                               const std::vector<PathPoint>& points) {
    return AnimatedClientAsPng(window, request.frames, [&](int k) {
        PlaceFollowingFrame(window, FollowingFrame(request, course, k), points);
    });
}

}  // namespace

fileio::Result<RenderedPicture> RenderPicture(const RenderRequest& asked) {
    RenderRequest request = asked;
    std::vector<PathPoint> path;
    if (!request.path.empty() || !request.track.empty()) {
        auto read = PathPoints(request.path, request.track);
        if (!read.Ok()) return Failure{read.Error()};
        path = std::move(read.Value());
        if (!request.positionGiven) {
            const GeoPoint middle = MiddleOf(path);
            request.latitude = middle.latitude;
            request.longitude = middle.longitudeWest;
        }
    }
    std::optional<TrackCourse> course;
    if (request.FollowsTrack()) {
        course.emplace(path);
        if (const auto frames = CheckFollowingFrames(request, *course, path); !frames.Ok())
            return Failure{frames.Error()};
        const RenderRequest first = FollowingFrame(request, *course, 0);
        request.latitude = first.latitude;
        request.longitude = first.longitude;
        request.heading = first.heading;
    }
    if (const auto position = CheckPosition(request); !position.Ok())
        return Failure{position.Error()};
    Palette custom{};
    if (request.palette == RenderedPalette::File) {
        auto read = ReadCompletePaletteFile(request.paletteFile.c_str());
        if (!read.Ok()) return Failure{read.Error()};
        custom = read.Value();
    }

    NoticeCollector notices;
    RenderApp app(request, custom);
    if (!app.Start()) return Failure{"the viewer's window could not be made"};
    auto& window = static_cast<TMainWindow&>(*app.MainWindow);

    if (request.viewshed &&
        !window.ShowViewshedAt(request.viewshed->latitude, request.viewshed->longitudeWest))
        return Failure{"--viewshed: the observer lies off the sheet drawn for " +
                       PositionText(request)};
    HWND shown = window.HWindow;
    if (!path.empty()) {
        if (const auto drawn = ShowRequestedPath(window, path); !drawn.Ok())
            return Failure{drawn.Error()};
        if (request.view == RenderedView::Profile) shown = OpenProfileWindow(window)->HWindow;
    }
    if (request.view == RenderedView::CloseUp) {
        TCloseUpWindow* closeUp = OpenCloseUp(window, request);
        if (!closeUp) return Failure{"the close-up window could not be made"};
        shown = closeUp->HWindow;
    }
    std::vector<std::uint8_t> png;
    if (course) {
        png = FollowingClientAsPng(window, request, *course, path);
    } else if (request.frames > 1) {
        png = TurningClientAsPng(window, request);
    } else {
        png = PaintedClientAsPng(shown);
    }
    RenderedPicture result{std::move(png), std::move(notices.notices)};
    if (result.png.empty()) return Failure{"the picture could not be encoded as PNG"};
    return result;
}
