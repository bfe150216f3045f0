#include "DeviceContext.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <map>
#include <memory>

#include "gdi/Surface.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

namespace win {

namespace {

// A DC handed out by GetDC and not yet released. It keeps its window's bitmap alive, so drawing
// on it after the window is gone is harmless.
struct OpenDC {
    HWND window;
    std::shared_ptr<gdi::Bitmap> target;  // null for the screen
};

std::map<std::uint64_t, OpenDC>& OpenDCs() {
    static std::map<std::uint64_t, OpenDC> open;
    return open;
}

}  // namespace

gdi::Bitmap& ScreenStandIn() {
    static gdi::Bitmap screen = [] {
        QScreen* primary = QGuiApplication::primaryScreen();
        const QSize size = primary ? primary->size() : QSize(1024, 768);
        // White, written when something first reaches it: most programs only ask the screen
        // for its size and format and never draw on it.
        return gdi::Bitmap(std::max(size.width(), 1), std::max(size.height(), 1), 0x00FFFFFF,
                           gdi::LargeBuffer<COLORREF>{});
    }();
    return screen;
}

}  // namespace win

HDC GetDC(HWND window) {
    std::shared_ptr<gdi::Bitmap> shared;
    gdi::Bitmap* target = nullptr;
    if (!window) {
        target = &win::ScreenStandIn();
    } else if (win::WindowHost* host = win::FindWindowHost(window)) {
        shared = host->SharedClientBitmap();
        target = shared.get();
    }
    if (!target) return HDC{};
    const HDC dc = gdi::CreateSurfaceDC(target);
    if (dc) win::OpenDCs()[dc.value] = {window, std::move(shared)};
    return dc;
}

int ReleaseDC(HWND window, HDC dc) {
    auto it = win::OpenDCs().find(dc.value);
    if (!dc || it == win::OpenDCs().end()) return 0;
    win::OpenDCs().erase(it);
    // Only what the DC's drawing changed is shown again.
    const std::vector<RECT> drawn = gdi::DrawnAreas(dc);
    gdi::ReleaseSurfaceDC(dc);
    if (win::WindowHost* host = win::FindWindowHost(window)) host->ShowDrawn(drawn);
    return 1;
}
