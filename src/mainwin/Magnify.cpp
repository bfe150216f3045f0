// The window's magnification: Ctrl with + and - steps it between 1 and 4, Ctrl+0 returns to 1,
// and "--zoom N" on the command line chooses it for a run. The choice is kept for the next start
// in the view preferences file; the pictures themselves are drawn at magnification 1.

#include <algorithm>
#include <optional>
#include <string_view>

#include "MainWindow.h"
#include "view/ViewPreferences.h"
#include "win/Application.h"
#include "win/Magnification.h"

namespace {

// The whole number after "--zoom", brought into 1..4; none when it is not given or no number.
std::optional<int> ZoomOnCommandLine(std::string_view line) {
    constexpr std::string_view option = "--zoom ";
    const auto at = line.find(option);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view value = line.substr(at + option.size());
    const auto zoom = ZoomNumber(value.substr(0, value.find(' ')));
    if (!zoom) return std::nullopt;
    return std::clamp(*zoom, MinZoom, MaxZoom);
}

}  // namespace

int TMainWindow::StartMagnification() const {
    const TApplication* app = GetApplication();
    const auto asked = app ? ZoomOnCommandLine(app->CommandLine) : std::nullopt;
    return asked.value_or(ReadViewPreferences().zoom);
}

void TMainWindow::Magnify(int factor) {
    factor = std::clamp(factor, MinZoom, MaxZoom);
    if (factor == GetMagnification(HWindow)) return;
    SetMagnification(HWindow, factor);
    // Not kept is no reason to stop the user: the window is magnified all the same.
    (void)KeepZoom(factor);
}

bool TMainWindow::MagnificationKey(WPARAM key) {
    switch (key) {
        case VK_OEM_PLUS:
            Magnify(GetMagnification(HWindow) + 1);
            return true;
        case VK_OEM_MINUS:
            Magnify(GetMagnification(HWindow) - 1);
            return true;
        case '0':
            Magnify(MinZoom);
            return true;
        default:
            return false;
    }
}
