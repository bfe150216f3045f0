// The Display menu: the expanded 3D display, the expanded topographic view and the main view.

#include "CommandIds.h"
#include "MainWindow.h"
#include "ScreenComposition.h"
#include "win/messaging/Menu.h"
#include "win/widgets/DeviceContext.h"

// Each command sets Expanded3D and ExpandedTopo so that at most one of them is 1, has LayoutPanels
// work out the rectangles for that mode, and redraws the groups the mode shows. The flags come
// first because both the layout and Redraw depend on them. SetDisplayItems greys the item of the
// mode now shown and enables the other two.
void TMainWindow::SetDisplayItems(UINT current) {
    for (const UINT item :
         {cmd::Expand3DDisplay, cmd::ExpandTopographicView, cmd::ReturnToMainView})
        EnableMenuItem(MenuHandle, item, item == current ? MF_DISABLED | MF_GRAYED : MF_ENABLED);
}

void TMainWindow::CmExpand3DDisplay(TMessage&) {
    Expanded3D = 1;
    ExpandedTopo = 0;
    LayoutPanels();
    const HDC dc = GetDC(HWindow);
    // Clearing after LayoutPanels makes it work on the new rectangles, before the strip and the 3D
    // view are drawn.
    ClearPanels(dc, *this);
    ReleaseDC(HWindow, dc);
    SetDisplayItems(cmd::Expand3DDisplay);
    Redraw(RedrawControlStrip);
    Redraw(Redraw3DView);
}

void TMainWindow::CmExpandTopographicView(TMessage&) {
    Expanded3D = 0;
    ExpandedTopo = 1;
    // Row and column both 0 mean that no cell is marked; GoToLocation then skips erasing a marker.
    CloseUpRow = 0;
    CloseUpColumn = 0;
    LayoutPanels();
    SetDisplayItems(cmd::ExpandTopographicView);
    Redraw(RedrawControlStrip);
    Redraw(RedrawTopoView);
}

void TMainWindow::CmReturnToMainView(TMessage&) {
    Expanded3D = 0;
    ExpandedTopo = 0;
    SetDisplayItems(cmd::ReturnToMainView);
    LayoutPanels();
    Redraw(RedrawControlStrip);
    Redraw(RedrawPanels);
    Redraw(RedrawTopoView);
    Redraw(Redraw3DView);
}
