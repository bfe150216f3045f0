#pragma once
// Where a text's character cell lies for a reference point and an alignment.

#include "gdi/GdiTypes.h"
#include "gdi/Handles.h"

namespace gdi {

struct TextMetrics {
    int ascent = 0;   // pixels above the baseline
    int descent = 0;  // pixels below it
    int Height() const { return ascent + descent; }
};

// The cell of a text `width` pixels wide whose reference point (x, y) is its left, right or
// centre and its top, bottom or baseline, as `align` says (TA_ flags).
RECT PlaceText(unsigned align, int x, int y, int width, const TextMetrics& metrics);

// The metrics of a font and the width of a text in it, in pixels. Needs a running Qt GUI
// application; false without one, for a bad font handle or when the font file cannot be read.
}  // namespace gdi
