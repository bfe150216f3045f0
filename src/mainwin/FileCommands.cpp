// The File menu: Copy to Clipboard and Exit.

#include "CommandIds.h"
#include "HelpFile.h"
#include "MainWindow.h"
#include "render/ClipboardCopy.h"
#include "view/SettingsFile.h"
#include "win/classlib/HelpViewer.h"

// The display area, from x = 90 to the client area's right edge, full height; nothing when the
// window is too small to show any of it.
void TMainWindow::CmCopyToClipboard(TMessage&) {
    const Rect16& shown = ExpandedTopo ? TopoRect : View3DRect;
    CopyClientBlockToClipboard(HWindow, 90, shown.right - 90, shown.bottom);
}

void TMainWindow::CmExit(TMessage&) {
    // A settings file that cannot be written is not reported; the previous one stays whole.
    WriteSettingsFile(*this);
    if (HelpOpened) WinHelp(HWindow, HelpFileName, HELP_QUIT, 0);
    CloseWindow();
}
