#pragma once
// Which font file and pixel size stand in for a face name and height of the program.
//
// The program asks for "System" (heights 16, 22, 12) and "MS Sans Serif" (12), the platform's
// bitmap fonts. They are replaced by DejaVu Sans Condensed, bold for "System", loaded from the
// file of the Debian package fonts-dejavu-extra. Pixel sizes are chosen so that the character
// cell (ascent + descent) stays below the requested height, as the bitmap fonts' cells did, and
// so that every text of the 90-pixel control strip fits it.

#include <string>
#include <string_view>

namespace gdi {

struct FontFace {
    std::string file;    // full path of the font file, loaded before drawing
    std::string family;  // the family name that file registers
    bool bold = false;
    bool italic = false;
    int pixelSize = 0;  // em size in pixels
    bool operator==(const FontFace&) const = default;
};

// height: as CreateFont takes it; negative asks for a character height, positive for a cell
// height, 0 for the face's usual size. Both signs are treated alike: the bitmap fonts the
// program names came in fixed sizes whose cells matched the heights it passes.
FontFace MapFont(std::string_view faceName, int height, int weight, bool italic);

// The directory the font files are loaded from.
std::string FontDirectory();

}  // namespace gdi
