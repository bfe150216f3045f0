// The menu commands of the main window. Their work comes with the parts of the program that own
// it; Exit closes the window now.

#include "MainWindow.h"

void TMainWindow::CmExit(TMessage&) {
    // Writing the settings file and closing the help viewer come first, once those exist.
    CloseWindow();
}

void TMainWindow::CmCopyToClipboard(TMessage&) {}
void TMainWindow::CmSpecifyLatLong(TMessage&) {}
void TMainWindow::CmSelectCity(TMessage&) {}
void TMainWindow::CmFocusDimensions(TMessage&) {}
void TMainWindow::CmExaggerateVerticalScale(TMessage&) {}
void TMainWindow::CmAddColors(TMessage&) {}
void TMainWindow::CmShowCities(TMessage&) {}
void TMainWindow::CmLatLongMarkings(TMessage&) {}
void TMainWindow::CmExpand3DDisplay(TMessage&) {}
void TMainWindow::CmExpandTopographicView(TMessage&) {}
void TMainWindow::CmReturnToMainView(TMessage&) {}
void TMainWindow::CmHelpIndex(TMessage&) {}
void TMainWindow::CmLoadCustomPalette(TMessage&) {}
void TMainWindow::CmAbout(TMessage&) {}
void TMainWindow::CmAutoScale(TMessage&) {}
void TMainWindow::CmHighContrastPalette(TMessage&) {}
void TMainWindow::CmNaturalPalette(TMessage&) {}
void TMainWindow::CmCustomPalette(TMessage&) {}
void TMainWindow::CmSaveCustomPalette(TMessage&) {}
void TMainWindow::CmShadingOnly(TMessage&) {}
void TMainWindow::CmDemo(TMessage&) {}
