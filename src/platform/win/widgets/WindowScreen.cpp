#include "WindowScreen.h"

#include <QApplication>
#include <QWidget>

#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

void InvalidateRect(HWND window, const RECT* area, bool erase) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host) return;
    if (area)
        host->Invalidate(*area, erase);
    else
        host->InvalidateAll(erase);
}

void UpdateWindow(HWND window) {
    if (win::WindowHost* host = win::FindWindowHost(window)) host->DeliverPaint();
}

HWND GetFocus() {
    // The innermost window holding the focus widget: a control, or a frame.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (win::WindowHost* host = win::WindowHost::OfWidget(w)) return host->Handle();
    }
    QWidget* active = QApplication::activeWindow();
    if (auto* frame = dynamic_cast<win::FrameWidget*>(active)) return frame->HostHandle();
    return HWND{};
}

bool ShowWindow(HWND window, int showMode) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host) return false;
    host->Show(showMode);
    return true;
}

HMENU GetMenu(HWND window) {
    win::WindowHost* host = win::FindWindowHost(window);
    return host ? host->MenuHandle() : HMENU{};
}
