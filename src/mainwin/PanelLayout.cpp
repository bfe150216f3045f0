// The display area's panels in the three display modes, and the change of size.

#include "MainWindow.h"
#include "win/messaging/Messages.h"
#include "win/widgets/WindowScreen.h"

void TMainWindow::LayoutPanels() {
    if (ExpandedTopo) {
        TopoRect = Rect16(91, 0, ClientWidth, ClientHeight);
    } else if (Expanded3D) {
        View3DRect = Rect16(91, 0, ClientWidth, ClientHeight);
    } else {
        // Fixed panels: 275 x 125 topographic view, 225 x 125 locator map beside it (it may
        // reach past a narrow client area), the 3D view below both.
        TopoRect = Rect16(91, 0, 366, 125);
        LocatorRect = Rect16(366, 0, 591, 125);
        View3DRect = Rect16(91, 125, ClientWidth, ClientHeight);
    }
}

void TMainWindow::SizeChanged(TMessage& msg) {
    TWindow::WMSize(msg);
    ClientWidth = static_cast<std::int16_t>(LOWORD(static_cast<DWORD>(msg.LParam)));
    ClientHeight = static_cast<std::int16_t>(HIWORD(static_cast<DWORD>(msg.LParam)));
    LayoutPanels();
    // Every mode lays its panels out from the client size, so a picture of the old size is stale
    // everywhere, not only where the window grew: the whole client area is painted again.
    InvalidateRect(HWindow, nullptr, false);
}
