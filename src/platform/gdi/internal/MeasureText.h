#pragma once

#include "TextLayout.h"
#include "gdi/Handles.h"

namespace gdi {

bool MeasureText(HFONT font, const char* text, int count, TextMetrics& metrics, int& width);

}  // namespace gdi
