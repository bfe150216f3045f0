#pragma once
// Dialog units and pixels. A dialog's units come from its font: the horizontal unit is a quarter
// of the font's average character width (that of the 52 letters), the vertical unit an eighth of
// its character height. Templates without a font, and those naming "System", use the system
// font, which comes in one size.

#include <string_view>

#include "DialogTemplate.h"
#include "gdi/GdiTypes.h"

namespace win {

struct DialogBaseUnits {
    int averageWidth = 0;  // pixels, four horizontal units
    int height = 0;        // pixels, eight vertical units
    bool operator==(const DialogBaseUnits&) const = default;

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    RECT ToPixels(int x, int y, int cx, int cy) const;
};

// The font height (as CreateFont takes it) that stands in for a template's face and point size.
int DialogFontHeight(std::string_view face, int pointSize);

// The units of a dialog with that font, measured from the font the drawing stand-in uses for it.
// Needs a running Qt GUI application.
DialogBaseUnits BaseUnitsFor(std::string_view face, int pointSize);

inline DialogBaseUnits BaseUnitsOf(const DialogTemplate& dialog) {
    return BaseUnitsFor(dialog.fontFace, dialog.fontSize);
}

}  // namespace win
