#include "ColorLegend.h"

#include <cstdio>

#include "Palettes.h"
#include "gdi/Gdi.h"
#include "win/classlib/Application.h"
#include "win/widgets/ResourceLoader.h"

namespace {

constexpr int StripWidth = 91;
constexpr int TextureBitmap = 103;
constexpr int SwatchLeft = 50;
constexpr int SwatchRight = 80;
constexpr int TickLeft = 45;
constexpr int LegendBottom = 370;
constexpr int SwatchHeight = 15;
// This sits 4 pixels below the tick at y 354, the edge between bands 0 and 1, so that the text
// stands level with it. The last label, 22 steps up, has its baseline at 28 beside the tick at 24.
constexpr int FirstLabelBaseline = 358;

// The band edges in feet, bottom to top: every 100 to 1,000, every 500 to 5,000, every 1,000 to
// 9,000, then 11,000 (10,000 is no edge).
constexpr int LabelFeet[] = {100,  200,  300,  400,  500,  600,  700,  800,  900,  1000, 1500, 2000,
                             2500, 3000, 3500, 4000, 4500, 5000, 6000, 7000, 8000, 9000, 11000};

void DrawShadingTexture(HDC dc, std::int16_t clientHeight) {
    const HBITMAP texture = LoadBitmap(ProgramInstance(), TextureBitmap);
    const HBRUSH brush = CreatePatternBrush(texture);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    const HBRUSH oldBrush = SelectObject(dc, brush);
    Rectangle(dc, 0, 1, StripWidth, clientHeight);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(texture);
}

void DrawSwatches(HDC dc) {
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    int y = LegendBottom;
    for (int i = 0; i < PaletteSize; ++i) {
        // The tick is drawn before y moves up, so it marks the lower edge of the swatch that
        // follows. The lowest one, at y 369, has no label.
        MoveTo(dc, SwatchLeft, y - 1);
        LineTo(dc, TickLeft, y - 1);
        y -= SwatchHeight;
        const HBRUSH brush = CreateSolidBrush(CurrentPalette[static_cast<std::size_t>(i)]);
        const HBRUSH oldBrush = SelectObject(dc, brush);
        Rectangle(dc, SwatchLeft, y, SwatchRight, y + SwatchHeight);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    SelectObject(dc, oldPen);
}

void DrawLabels(HDC dc) {
    const HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HFONT oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_RIGHT | TA_BASELINE);
    SetTextColor(dc, 0x00000000);
    int baseline = FirstLabelBaseline;
    for (const int feet : LabelFeet) {
        char text[16];
        // Padding to five characters matches the fixed length given to TextOut: 100 becomes two
        // spaces and three digits, while 11000 fills the field.
        std::snprintf(text, sizeof text, "%5d", feet);
        TextOut(dc, TickLeft, baseline, text, 5);
        baseline -= SwatchHeight;
    }
    // TA_LEFT is 0, so this returns the DC to left alignment but keeps the baseline setting for
    // whatever is drawn on it next.
    SetTextAlign(dc, TA_BASELINE);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

}  // namespace

void DrawColorLegend(HDC dc, std::int16_t clientHeight) {
    if (ShadingOnlyMode) {
        DrawShadingTexture(dc, clientHeight);
        return;
    }
    DrawSwatches(dc);
    DrawLabels(dc);
}
