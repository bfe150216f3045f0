#pragma once
// Text output in the selected font (see Gdi.h).

#include <string_view>

#include "GdiConstants.h"
#include "GdiTypes.h"
#include "Handles.h"

// Text, in the selected font. Characters are taken as Latin-1. Needs a running Qt GUI
// application; without one nothing is drawn and the call fails.
bool TextOut(HDC dc, int x, int y, const char* text, int count);
bool TextOut(HDC dc, int x, int y, std::string_view text);  // the whole text
