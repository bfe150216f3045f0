#pragma once
// The numbers the program passes to the drawing calls: pen and brush styles, stock objects,
// drawing modes, block-transfer operations, background modes and text alignments.

#include <cstdint>

// Pen styles (CreatePen). Styled pens wider than one pixel draw solid.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Brush styles (LOGBRUSH::lbStyle).
constexpr unsigned BS_SOLID = 0;
constexpr unsigned BS_NULL = 1;
constexpr unsigned BS_HOLLOW = BS_NULL;
constexpr unsigned BS_PATTERN = 3;

// Stock objects (GetStockObject).
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int OEM_FIXED_FONT = 10;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;

// Drawing modes (SetROP2): how pens and brushes combine with the pixels beneath.
constexpr int R2_COPYPEN = 13;
constexpr int R2_XORPEN = 7;

// Block-transfer operations (BitBlt, StretchBlt).
constexpr std::uint32_t SRCCOPY = 0x00CC0020;
constexpr std::uint32_t SRCPAINT = 0x00EE0086;   // source OR destination
constexpr std::uint32_t SRCAND = 0x008800C6;     // source AND destination
constexpr std::uint32_t SRCINVERT = 0x00660046;  // source XOR destination
constexpr std::uint32_t BLACKNESS = 0x00000042;
constexpr std::uint32_t WHITENESS = 0x00FF0062;

// Background modes (SetBkMode): whether text cells and the gaps of styled pens are filled.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Text alignment flags (SetTextAlign). Horizontal: left, right or centre; vertical: top, bottom
// or baseline. The program combines one of each, e.g. TA_CENTER | TA_BASELINE = 30.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;

// Font weights (CreateFont); 0 means the face's usual weight.
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

// The result of SetPixel outside the clip rectangle.
constexpr std::uint32_t CLR_INVALID = 0xFFFFFFFF;
