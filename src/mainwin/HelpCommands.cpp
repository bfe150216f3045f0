// The Help menu: the help document's index, the demonstration and the About box.

#include <memory>

#include "DialogIds.h"
#include "HelpFile.h"
#include "MainWindow.h"
#include "win/classlib/Application.h"
#include "win/classlib/HelpViewer.h"

void TMainWindow::CmHelpIndex(TMessage&) {
    HelpOpened = 1;
    WinHelp(HWindow, HelpFileName, HELP_INDEX, 0);
}

void TMainWindow::CmDemo(TMessage&) {
    RunDemo();
}

void TMainWindow::CmAbout(TMessage&) {
    GetModule()->ExecDialog(std::make_unique<TDialog>(this, dlg::about::Resource));
}
