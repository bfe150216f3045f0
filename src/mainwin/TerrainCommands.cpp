// The Terrain menu: finding a place; each command's work is in a file of its own.

#include "MainWindow.h"

void TMainWindow::CmFindPlace(TMessage&) {
    FindPlace();
}
