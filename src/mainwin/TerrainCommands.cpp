// The Terrain menu.

#include "MainWindow.h"

void TMainWindow::CmViewshed(TMessage&) {
    StartViewshed();
}

void TMainWindow::CmObserverHeight(TMessage&) {
    AskObserverHeight();
}

void TMainWindow::CmClearViewshed(TMessage&) {
    ClearViewshed();
}
