#pragma once

#include "gdi/Handles.h"
#include "render/MainWindowState.h"

// The locator map (bitmap 101) with the loaded sheet's frame in solid red and, when it differs,
// the candidate sheet's in dotted red.
void DrawLocatorMap(HDC dc, const MainWindowState& state);
