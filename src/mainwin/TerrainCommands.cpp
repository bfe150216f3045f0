// The Terrain menu's commands; each hands its choice to the code that puts it into force.

#include <memory>

#include "MainWindow.h"
#include "dialogs/ContourIntervalDialog.h"
#include "win/Application.h"

void TMainWindow::CmHillshade(TMessage&) {
    SetHillshade(!ShowHillshade);
}

void TMainWindow::CmContourInterval(TMessage&) {
    int feet = ContourFeet;
    if (GetModule()->ExecDialog(std::make_unique<TContourIntervalDialog>(this, &feet)) != IDOK)
        return;
    SetContourInterval(feet);
}
