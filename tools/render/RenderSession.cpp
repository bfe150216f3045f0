#include "RenderSession.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "closeup/CloseUpWindow.h"
#include "gdi/Surface.h"
#include "mainwin/MainWindow.h"
#include "mainwin/ReliefApp.h"
#include "palette/PaletteFile.h"
#include "terrain/ElevationCode.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"
#include "view/GoToLocation.h"
#include "win/DeviceContext.h"
#include "win/FrameMetrics.h"
#include "win/Messages.h"
#include "win/Modal.h"

namespace {

using fileio::Failure;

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

// The viewer's application with its main window sized for the picture.
class RenderApp final : public TReliefApp {
public:
    RenderApp(int clientWidth, int clientHeight)
        : TReliefApp(kName, HINSTANCE{1}, HINSTANCE{}, "", SW_SHOWNORMAL),
          width_(clientWidth),
          height_(clientHeight) {}

protected:
    void InitMainWindow() override {
        auto window = std::make_unique<TMainWindow>(nullptr, Name.c_str());
        const win::ClientSize outer = win::OuterSizeFor(window->Attr.Style, true, width_, height_);
        window->Attr.W = outer.width;
        window->Attr.H = outer.height;
        MainWindow = std::move(window);
    }

private:
    int width_, height_;
};

std::string PositionText(const RenderRequest& request) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f N %.2f W", request.latitude, request.longitude);
    return text;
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
        return !slot.isEmpty() && std::filesystem::is_regular_file(MapFileName(slot));
    });
    if (!anyFile)
        return Failure{"no map file for " + PositionText(request) + " in " + request.dataDirectory};
    return {};
}

void ChoosePalette(TMainWindow& window, const RenderRequest& request, const Palette& custom) {
    TMessage none{};
    switch (request.palette) {
        case RenderedPalette::HighContrast:
            window.CmHighContrastPalette(none);
            break;
        case RenderedPalette::Natural:
            window.CmNaturalPalette(none);
            break;
        case RenderedPalette::ShadingOnly:
            window.CmShadingOnly(none);
            break;
        case RenderedPalette::File:
            CustomPalette = custom;
            window.CmCustomPalette(none);
            break;
    }
}

// The display mode first, then the position, as a user expanding a view and then typing a
// position sees it: in the expanded map the position's cell is marked.
void BringToRequest(TMainWindow& window, const RenderRequest& request, const Palette& custom) {
    TMessage none{};
    if (request.view == RenderedView::Perspective) window.CmExpand3DDisplay(none);
    if (request.view == RenderedView::Topographic || request.view == RenderedView::CloseUp)
        window.CmExpandTopographicView(none);
    window.GoToLocation(static_cast<float>(request.latitude),
                        static_cast<float>(request.longitude));
    window.FocusWidthMiles = static_cast<std::int16_t>(request.focusWidthMiles);
    window.AutoScale = request.exaggeration ? 0 : 1;
    window.Exaggeration = static_cast<std::int16_t>(request.exaggeration.value_or(1));
    window.UpdateFocusArea();
    window.ShowColors = request.colors;
    window.ShowCities = request.cities;
    window.ShowMarkings = request.markings;
    ChoosePalette(window, request, custom);
}

// The 1 x 1 degree cell holding the position, as the main window names cells.
TCloseUpWindow* OpenCloseUp(TMainWindow& window, const RenderRequest& request) {
    const auto row = static_cast<int>((window.SheetLatitude - request.latitude) * 60.0);
    const auto column = static_cast<int>((window.SheetLongitude - request.longitude) * 60.0);
    const std::int16_t rowEnd = CellEndOf(static_cast<std::int16_t>(std::min(row, GridRows - 1)));
    const std::int16_t columnEnd =
        CellEndOf(static_cast<std::int16_t>(std::min(column, GridColumns - 1)));
    const int latitude = window.SheetLatitude - rowEnd / CloseUpSamples;
    const int longitude = window.SheetLongitude - columnEnd / CloseUpSamples;
    auto closeUp =
        std::make_unique<TCloseUpWindow>(&window, latitude, longitude, rowEnd, columnEnd);
    closeUp->ShowMarkings = request.markings;
    closeUp->ContourMode = request.profiles;
    return static_cast<TCloseUpWindow*>(window.GetModule()->MakeWindow(std::move(closeUp)));
}

// The whole client area painted afresh, then copied out.
gdi::Bitmap PaintedClient(HWND window) {
    InvalidateRect(window, nullptr, true);
    UpdateWindow(window);
    const HDC dc = GetDC(window);
    gdi::Bitmap picture = *gdi::TargetOf(dc);
    ReleaseDC(window, dc);
    return picture;
}

}  // namespace

fileio::Result<RenderedPicture> RenderPicture(const RenderRequest& request) {
    if (const auto position = CheckPosition(request); !position.ok())
        return Failure{position.error()};
    Palette custom{};
    if (request.palette == RenderedPalette::File) {
        auto read = ReadCompletePaletteFile(request.paletteFile.c_str());
        if (!read.ok()) return Failure{read.error()};
        custom = read.value();
    }

    NoticeCollector notices;
    RenderApp app(request.width, request.height);
    if (!app.Start()) return Failure{"the viewer's window could not be made"};
    auto& window = static_cast<TMainWindow&>(*app.MainWindow);
    BringToRequest(window, request, custom);

    RenderedPicture result;
    if (request.view == RenderedView::CloseUp) {
        TCloseUpWindow* closeUp = OpenCloseUp(window, request);
        if (!closeUp) return Failure{"the close-up window could not be made"};
        result.picture = PaintedClient(closeUp->HWindow);
    } else {
        result.picture = PaintedClient(window.HWindow);
    }
    result.notices = std::move(notices.notices);
    return result;
}
