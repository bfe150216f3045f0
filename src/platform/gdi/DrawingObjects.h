#pragma once
// Pens, brushes and fonts, and their selection into a device context (see Gdi.h).

#include <cstdint>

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
