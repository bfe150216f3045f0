#include "CloseUpDrawing.h"

#include <cstdio>

#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "render/ElevationColors.h"
#include "render/MarkingStyle.h"
#include "render/Readouts.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GridArithmetic.h"

namespace {

constexpr float MarkingStep = 50.0f;  // pixels between lines: 10 minutes
constexpr int FirstLabel = 50;        // minutes at the first line
constexpr int LabelStep = 10;

// Sample (r, c) of the cell, r north to south and c west to east, read as ground. The
// grid position wraps as 16-bit, as the window's fields do.
std::int16_t CellSample(const CloseUpState& window, int r, int c) {
    const auto row = static_cast<std::int16_t>(window.RowEnd - CloseUpSamples + r);
    const auto column = static_cast<std::int16_t>(window.ColumnEnd - CloseUpSamples + c);
    return GetGroundElevation(row, column);
}

// Each row one polyline from its zero level base + 5r, half a pixel up per hundred feet; the
// first segment starts off the picture at x = -5.
void DrawProfiles(const CloseUpState& window, HDC dc, int base) {
    for (int r = 0; r < CloseUpSamples; ++r) {
        const int zero = base + CloseUpSquare * r;
        int previous = 0;
        for (int c = 0; c < CloseUpSamples; ++c) {
            const int height = CellSample(window, r, c) / 2;
            MoveTo(dc, CloseUpSquare * c - CloseUpSquare, zero - previous);
            LineTo(dc, CloseUpSquare * c, zero - height);
            previous = height;
        }
    }
}

// One brush per square, made and deleted in the order the samples are coloured: in shading-only
// mode each colour depends on the one before.
void DrawSquares(const CloseUpState& window, HDC dc) {
    for (int r = 0; r < CloseUpSamples; ++r) {
        for (int c = 0; c < CloseUpSamples; ++c) {
            const HBRUSH brush = CreateSolidBrush(ElevationColor(CellSample(window, r, c)));
            const HBRUSH oldBrush = SelectObject(dc, brush);
            const int x = CloseUpSquare * c;
            const int y = CloseUpSquare * r;
            Rectangle(dc, x - 1, y - 1, x + CloseUpSquare, y + CloseUpSquare);
            SelectObject(dc, oldBrush);
            DeleteObject(brush);
        }
    }
}

void WriteLabel(HDC dc, int x, int y, int label) {
    char text[8];
    const int length = std::snprintf(text, sizeof text, "%2d", label);
    TextOut(dc, x, y, text, length);
}

// Lines of longitude at x = 50 to 250 labelled with the minutes west of the cell's eastern edge,
// then lines of latitude at y = 50 to 250 with the minutes north of its southern edge. Positions
// are stepped in single precision.
void DrawMarkingLines(HDC dc) {
    int label = FirstLabel;
    for (float x = MarkingStep; x < static_cast<float>(CloseUpPicture); x += MarkingStep) {
        MoveTo(dc, Truncate(x), 0);
        LineTo(dc, Truncate(x), CloseUpPicture);
        WriteLabel(dc, Truncate(x + 4.0), 16, label);
        label -= LabelStep;
    }
    label = FirstLabel;
    for (float y = MarkingStep; y < static_cast<float>(CloseUpPicture); y += MarkingStep) {
        MoveTo(dc, 0, Truncate(y));
        LineTo(dc, CloseUpPicture, Truncate(y));
        WriteLabel(dc, 285, Truncate(y + 16.0), label);
        label -= LabelStep;
    }
}

// White lines with labels white on black, their base lines 16 pixels below the top edge or
// below their line.
void DrawMarkings(HDC dc) {
    DrawInMarkingStyle(dc, "MS Sans Serif", [dc] { DrawMarkingLines(dc); });
}

}  // namespace

void DrawCloseUp(const CloseUpState& window, HDC dc, bool markingsOnly) {
    if (window.ContourMode && !markingsOnly)
        DrawBox(dc, Black, MidGrey, 0, 0, CloseUpPicture, CloseUpPicture);
    const HPEN pen = CreatePen(PS_SOLID, 1, Black);
    const HPEN oldPen = SelectObject(dc, pen);
    if (!markingsOnly) {
        // The sample one row south of the cell at its middle column; read in both modes, so it
        // moves the carry value either way.
        const auto baseColumn = static_cast<std::int16_t>(window.ColumnEnd - CloseUpSamples / 2);
        const int base = GetGroundElevation(window.RowEnd, baseColumn) / 2;
        if (window.ContourMode)
            DrawProfiles(window, dc, base);
        else
            DrawSquares(window, dc);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    if (window.ShowMarkings && !window.ContourMode) DrawMarkings(dc);
}
