// The Terrain menu: each command hands over to the file of its own.

#include "MainWindow.h"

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
