#include "CityLabels.h"

void DrawCityLabels(HDC, const MainWindowState&) {}
