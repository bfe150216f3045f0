#include "TopoView.h"

void DrawTopoView(HDC, const MainWindowState&, HDC, HWND) {}
void DrawFocusFrame(HDC, const MainWindowState&) {}
void DrawCellMarker(HDC, const MainWindowState&) {}
