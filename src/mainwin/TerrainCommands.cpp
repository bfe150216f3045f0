// The Terrain menu: each command hands over to the file of its own.

#include <memory>

#include "MainWindow.h"
#include "dialogs/ContourIntervalDialog.h"
#include "win/classlib/Application.h"

void TMainWindow::CmFindPlace(TMessage&) {
    FindPlace();
}

void TMainWindow::CmDrawPath(TMessage&) {
    StartPathDrawing();
}

void TMainWindow::CmOpenTrack(TMessage&) {
    OpenTrack();
}

void TMainWindow::CmClearPath(TMessage&) {
    ClearPath();
}

void TMainWindow::CmViewshed(TMessage&) {
    StartViewshed();
}

void TMainWindow::CmObserverHeight(TMessage&) {
    AskObserverHeight();
}

void TMainWindow::CmClearViewshed(TMessage&) {
    ClearViewshed();
}

void TMainWindow::CmHillshade(TMessage&) {
    SetHillshade(!ShowHillshade);
}

void TMainWindow::CmContourInterval(TMessage&) {
    int feet = ContourFeet;
    if (GetModule()->ExecDialog(std::make_unique<TContourIntervalDialog>(this, &feet)) != IDOK)
        return;
    SetContourInterval(feet);
}
