#include "PerspectiveView.h"

void Draw3DView(HDC, MainWindowState&) {}
