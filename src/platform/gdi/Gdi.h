#pragma once
// The drawing calls of the program, with the names, arguments and results it uses. All calls are
// made from the user-interface thread only.
//
// Pixel rules: rectangles and ellipses exclude their right and bottom edges; a 1-pixel outline
// lies on the shape's own border, and a wider pen's outline grows inwards from it; a null pen
// leaves the whole shape to the brush; polygons fill by the alternate (even-odd) rule and their
// outline runs through every vertex; a line excludes its last point, and a wider pen covers a
// square of its width at each point of the line; pattern brushes tile from the surface origin.
// Dashed and dotted pens (1 pixel wide) fill their gaps with the background colour when the
// background mode is OPAQUE; ellipses draw them solid. In exclusive-or mode each call touches a
// pixel at most once, so drawing the same shape twice restores the picture. Every bitmap holds
// full colour, whatever device context it is made compatible with.
//
// Misuse (a bad, deleted or wrong handle; deleting a selected object) asserts in debug builds
// and otherwise does nothing and reports failure.

#include <cstdint>
#include <string_view>

#include "GdiConstants.h"
#include "GdiTypes.h"
#include "Handles.h"

struct LOGBRUSH {
    unsigned lbStyle = BS_SOLID;
    COLORREF lbColor = 0;
    HBITMAP lbHatch;  // the pattern bitmap for BS_PATTERN
};

// Drawing objects.
HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreatePatternBrush(HBITMAP pattern);  // copies the top-left 8 x 8 pixels
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 std::uint8_t italic, std::uint8_t underline, std::uint8_t strikeOut,
                 std::uint8_t charSet, std::uint8_t outPrecision, std::uint8_t clipPrecision,
                 std::uint8_t quality, std::uint8_t pitchAndFamily, const char* faceName);
HGDIOBJ GetStockObject(int object);
bool DeleteObject(HGDIOBJ object);

// Selection returns the object it replaces (null on failure).
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);  // memory device contexts only

// Device contexts and bitmaps.
HDC CreateCompatibleDC(HDC dc);  // dc may be null; starts with a 1 x 1 bitmap selected
bool DeleteDC(HDC dc);
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);  // black pixels

// State; each returns the previous value (0 on a bad handle).
int SetROP2(HDC dc, int mode);
int SetBkMode(HDC dc, int mode);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
unsigned SetTextAlign(HDC dc, unsigned align);

// Shapes.
bool Rectangle(HDC dc, int left, int top, int right, int bottom);
bool Ellipse(HDC dc, int left, int top, int right, int bottom);
bool Polygon(HDC dc, const POINT* points, int count);
bool Polyline(HDC dc, const POINT* points, int count);
std::uint32_t MoveTo(HDC dc, int x, int y);  // previous position, x in the low word
bool LineTo(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);  // CLR_INVALID outside the clip
COLORREF GetPixel(HDC dc, int x, int y);                  // CLR_INVALID outside the clip

// Block transfers. The destination clip applies; source pixels outside the source bitmap leave
// their destination pixels unchanged. StretchBlt shrinks by AND-combining the dropped rows and
// columns with the kept ones and enlarges by repeating them; widths and heights must be positive.
bool BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
            std::uint32_t rop);
bool StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int srcX, int srcY,
                int srcWidth, int srcHeight, std::uint32_t rop);

// Text, in the selected font. Characters are taken as Latin-1. Needs a running Qt GUI
// application; without one nothing is drawn and the call fails.
bool TextOut(HDC dc, int x, int y, const char* text, int count);
bool TextOut(HDC dc, int x, int y, std::string_view text);  // the whole text
