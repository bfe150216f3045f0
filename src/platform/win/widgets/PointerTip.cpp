#include "PointerTip.h"

#include <QToolTip>

#include "gdi/internal/ProgramText.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

void ShowPointerTip(HWND window, int x, int y, std::string_view text) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host || !host->Client()) return;
    const int n = host->Magnification();
    // Just past the pointer's hot spot, where the pointer does not cover it.
    const QPoint at = host->Client()->mapToGlobal(QPoint(x * n + 12, y * n + 16));
    host->SetPointerTipText(std::string(text));
    QToolTip::showText(at, gdi::FromProgramText(text), host->Client());
}

void HidePointerTip(HWND window) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (host) host->HidePointerTip();
}
