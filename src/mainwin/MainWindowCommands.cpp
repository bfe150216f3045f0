// Menu commands whose work comes with the dialogs and the close-up window: the location dialogs,
// the numeric input, the palette files, About and the demo.

#include "MainWindow.h"

void TMainWindow::CmSpecifyLatLong(TMessage&) {}
void TMainWindow::CmSelectCity(TMessage&) {}
void TMainWindow::CmFocusDimensions(TMessage&) {}
void TMainWindow::CmExaggerateVerticalScale(TMessage&) {}
void TMainWindow::CmLoadCustomPalette(TMessage&) {}
void TMainWindow::CmAbout(TMessage&) {}
void TMainWindow::CmSaveCustomPalette(TMessage&) {}
void TMainWindow::CmDemo(TMessage&) {}
