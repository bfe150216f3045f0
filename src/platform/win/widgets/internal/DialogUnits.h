#pragma once
// Dialog units and pixels. A dialog's units come from its font: the horizontal unit is a quarter
// of the font's average character width (that of the 52 letters), the vertical unit an eighth of
// its character height. Templates without a font, and those naming "System", use the system
// font, which comes in one size: its cell is fixed, and its controls show their texts in the
// plain "MS Sans Serif" of the program's drawing, which fits the texts laid out for that cell.

#include <string>
#include <string_view>

#include "gdi/GdiTypes.h"
#include "win/messaging/DialogTemplate.h"

namespace win {

struct DialogBaseUnits {
    int averageWidth = 0;  // pixels, four horizontal units
    int height = 0;        // pixels, eight vertical units
    bool operator==(const DialogBaseUnits&) const = default;

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    RECT ToPixels(int x, int y, int cx, int cy) const;
};

// The face and height (as CreateFont takes it) a dialog's controls show their texts in.
struct DialogTextFont {
    std::string face;
    int height = 0;
    bool operator==(const DialogTextFont&) const = default;
};
DialogTextFont TextFontFor(std::string_view face, int pointSize);

// The units of a dialog with that font: the system font's fixed cell, or measured from the font
// the drawing stand-in uses for the face. Needs a running Qt GUI application.
DialogBaseUnits BaseUnitsFor(std::string_view face, int pointSize);

inline DialogBaseUnits BaseUnitsOf(const DialogTemplate& dialog) {
    return BaseUnitsFor(dialog.fontFace, dialog.fontSize);
}

}  // namespace win
