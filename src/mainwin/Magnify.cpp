// The window's magnification: Ctrl with + and - steps it between 1 and 4, as far as the window
// still fits the screen, Ctrl+0 returns to 1, and the command line's "--zoom N" chooses it for a
// run (brought down to what fits). The choice is kept for the next start in the view preferences
// file; the pictures themselves are drawn at magnification 1.

#include <algorithm>
#include <optional>

#include "MainWindow.h"
#include "view/ViewPreferences.h"
#include "win/widgets/Magnification.h"

int TMainWindow::StartMagnification() const {
    return startZoom_.value_or(ReadViewPreferences().zoom);
}

void TMainWindow::Magnify(int factor) {
    // No further than the window still fits the screen.
    factor =
        std::clamp(factor, MinZoom, std::clamp(LargestMagnification(HWindow), MinZoom, MaxZoom));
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
