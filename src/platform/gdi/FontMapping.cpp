/*
 * Maps a requested font to one of two DejaVu families: fixed-pitch face names get Sans Mono and
 * the rest Sans Condensed. MapFont derives the style and pixel size and builds the file path,
 * without checking that the file exists.
 */
#include "gdi/internal/FontMapping.h"

#include <cstdlib>

#ifndef OROVIA_FONT_DIR
#define OROVIA_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace gdi {
namespace {

// Ignores case for ASCII letters only, independent of the locale.
bool SameFace(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool IsFixedPitchFace(std::string_view face) {
    return SameFace(face, "Courier") || SameFace(face, "Courier New") ||
           SameFace(face, "Terminal") || SameFace(face, "Fixedsys");
}

// Pixel size for a requested height: the bold System stand-in is set at 13/16 of the height
// (16 -> 13, 22 -> 18, 12 -> 10), the other faces at 11/12 (12 -> 11), rounded.
int PixelSize(bool systemFace, int height) {
    // The sign of the height is dropped, so -16 and 16 give the same size; 0 selects a default
    // height.
    int h = std::abs(height);
    if (h == 0) h = systemFace ? 16 : 12;
    const int size = systemFace ? (h * 13 + 8) / 16 : (h * 11 + 6) / 12;
    return size < 1 ? 1 : size;
}

// Style words share one hyphen, as in DejaVuSansMono-BoldOblique.ttf; the regular file has none.
std::string FileFor(bool fixedPitch, bool bold, bool italic) {
    std::string name;
    if (fixedPitch) {
        name = "DejaVuSansMono";
        if (bold || italic) name += "-";
        if (bold) name += "Bold";
        if (italic) name += "Oblique";
    } else {
        name = "DejaVuSansCondensed";
        if (bold || italic) name += "-";
        if (bold) name += "Bold";
        if (italic) name += "Oblique";
    }
    return FontDirectory() + "/" + name + ".ttf";
}

}  // namespace

std::string FontDirectory() {
    return OROVIA_FONT_DIR;
}

FontFace MapFont(std::string_view faceName, int height, int weight, bool italic) {
    const bool systemFace = SameFace(faceName, "System");
    const bool fixedPitch = IsFixedPitchFace(faceName);
    // System is bold at any weight; other faces turn bold from 600, so FW_DONTCARE stays regular.
    const bool bold = systemFace || weight >= 600;
    return FontFace{FileFor(fixedPitch, bold, italic),
                    fixedPitch ? "DejaVu Sans Mono" : "DejaVu Sans Condensed", bold, italic,
                    PixelSize(systemFace, height)};
}

}  // namespace gdi
