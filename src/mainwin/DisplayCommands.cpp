// The Display and Options commands, Copy to Clipboard, Help Index and Exit.

#include "CommandIds.h"
#include "MainWindow.h"
#include "ScreenComposition.h"
#include "gdi/Gdi.h"
#include "render/ClipboardCopy.h"
#include "view/SettingsFile.h"
#include "win/DeviceContext.h"
#include "win/HelpViewer.h"
#include "win/Menu.h"

namespace {

constexpr const char* HelpFileName = "zelk.hlp";

}  // namespace

void TMainWindow::ToggleOption(std::int16_t& option, UINT command) {
    option = option ? 0 : 1;
    CheckMenuItem(MenuHandle, command, option ? MF_CHECKED : MF_UNCHECKED);
}

void TMainWindow::SetDisplayItems(UINT current) {
    for (const UINT item :
         {cmd::Expand3DDisplay, cmd::ExpandTopographicView, cmd::ReturnToMainView})
        EnableMenuItem(MenuHandle, item, item == current ? MF_DISABLED | MF_GRAYED : MF_ENABLED);
}

void TMainWindow::CmAddColors(TMessage&) {
    ToggleOption(ShowColors, cmd::AddColors);
    if (!ExpandedTopo) Redraw(Redraw3DView);
}

void TMainWindow::CmShowCities(TMessage&) {
    ToggleOption(ShowCities, cmd::ShowCities);
    Redraw(ExpandedTopo ? RedrawTopoView : Redraw3DView);
}

void TMainWindow::CmLatLongMarkings(TMessage&) {
    ToggleOption(ShowMarkings, cmd::LatLongMarkings);
    Redraw(RedrawTopoView);
}

void TMainWindow::CmAutoScale(TMessage&) {
    ToggleOption(AutoScale, cmd::AutoScale);
    Redraw(Redraw3DView);
}

void TMainWindow::CmExpand3DDisplay(TMessage&) {
    Expanded3D = 1;
    ExpandedTopo = 0;
    LayoutPanels();
    const HDC dc = GetDC(HWindow);
    ClearPanels(dc, *this);
    ReleaseDC(HWindow, dc);
    SetDisplayItems(cmd::Expand3DDisplay);
    Redraw(RedrawControlStrip);
    Redraw(Redraw3DView);
}

void TMainWindow::CmExpandTopographicView(TMessage&) {
    Expanded3D = 0;
    ExpandedTopo = 1;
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

// The display area, from x = 90 to the client area's right edge, full height; nothing when the
// window is too small to show any of it.
void TMainWindow::CmCopyToClipboard(TMessage&) {
    const Rect16& shown = ExpandedTopo ? TopoRect : View3DRect;
    CopyClientBlockToClipboard(HWindow, 90, shown.right - 90, shown.bottom);
}

void TMainWindow::CmHelpIndex(TMessage&) {
    HelpOpened = 1;
    WinHelp(HWindow, HelpFileName, HELP_INDEX, 0);
}

void TMainWindow::CmExit(TMessage&) {
    // A settings file that cannot be written is not reported; the previous one stays whole.
    WriteSettingsFile(*this);
    if (HelpOpened) WinHelp(HWindow, HelpFileName, HELP_QUIT, 0);
    CloseWindow();
}

void TMainWindow::CloseRequested(TMessage& msg) {
    // The close box, Alt+F4 or the window manager: the view is kept as File > Exit keeps it.
    CmExit(msg);
}
