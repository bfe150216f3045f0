#pragma once
// What a text looks like when drawn by itself: the same face, height, colours and reference point
// on a bitmap of one background colour, so a test can check that a window shows exactly that text
// at that place.

#include <string>

#include "gdi/Bitmap.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"

struct TextStyle {
    const char* face;
    int height;           // as CreateFont takes it
    COLORREF color;       // text colour
    COLORREF background;  // opaque cell colour
};

// Stands for pixels outside a text's cell in a TextPicture.
constexpr COLORREF OutsideText = 0x00FE01FE;

// A width x height bitmap of OutsideText, with `text` drawn opaque, aligned left and top, at
// (x, y): its cell in the background colour, its glyphs in the text colour.
inline gdi::Bitmap TextPicture(const std::string& text, const TextStyle& style, int x, int y,
                               int width, int height) {
    gdi::Bitmap picture(width, height, OutsideText);
    const HDC dc = gdi::CreateSurfaceDC(&picture);
    const HFONT font = CreateFont(style.height, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, style.face);
    const HFONT old = SelectObject(dc, font);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, style.background);
    SetTextColor(dc, style.color);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    TextOut(dc, x, y, text);
    SelectObject(dc, old);
    DeleteObject(font);
    gdi::ReleaseSurfaceDC(dc);
    return picture;
}

// Whether `shown` has the text of TextPicture `expected` in `style`: every glyph pixel in the text
// colour, and no other pixel of the text's cell in it. Returns the number of pixels that differ.
inline int TextDifferences(const gdi::Bitmap& shown, const gdi::Bitmap& expected,
                           const TextStyle& style) {
    int differences = 0;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            const COLORREF want = expected.Pixel(x, y);
            if (want == OutsideText) continue;
            const bool glyph = want == style.color;
            if (glyph != (shown.Pixel(x, y) == style.color)) ++differences;
        }
    return differences;
}
