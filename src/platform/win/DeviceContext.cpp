#include "DeviceContext.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <map>

#include "WindowHost.h"
#include "WindowRegistry.h"
#include "gdi/Surface.h"

namespace win {

namespace {

gdi::Bitmap& ScreenBitmap() {
    static gdi::Bitmap screen = [] {
        QScreen* primary = QGuiApplication::primaryScreen();
        const QSize size = primary ? primary->size() : QSize(1024, 768);
        return gdi::Bitmap(std::max(size.width(), 1), std::max(size.height(), 1), 0x00FFFFFF);
    }();
    return screen;
}

// The DCs handed out by GetDC and not yet released, with their windows.
std::map<std::uint64_t, HWND>& OpenDCs() {
    static std::map<std::uint64_t, HWND> open;
    return open;
}

}  // namespace

gdi::Bitmap& ScreenStandIn() {
    return ScreenBitmap();
}

}  // namespace win

HDC GetDC(HWND window) {
    gdi::Bitmap* target = nullptr;
    if (!window) {
        target = &win::ScreenBitmap();
    } else if (win::WindowHost* host = win::FindWindowHost(window)) {
        target = &host->clientBitmap();
    }
    if (!target) return HDC{};
    const HDC dc = gdi::CreateSurfaceDC(target);
    if (dc) win::OpenDCs()[dc.value] = window;
    return dc;
}

int ReleaseDC(HWND window, HDC dc) {
    auto it = win::OpenDCs().find(dc.value);
    if (!dc || it == win::OpenDCs().end()) return 0;
    win::OpenDCs().erase(it);
    gdi::ReleaseSurfaceDC(dc);
    if (win::WindowHost* host = win::FindWindowHost(window)) host->Refresh();
    return 1;
}
