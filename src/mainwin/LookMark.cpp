/*
 * Picks the bar for the direction and fills it in black on the given device context. The bars are
 * fixed positions in that context's coordinates, matched to the compass in the panel picture, so
 * they must move with it.
 */
#include "LookMark.h"

#include "gdi/Gdi.h"
#include "palette/Colors.h"

namespace {

// Two pixel rows just below each compass letter of the panel picture, as wide as the letter.
constexpr RECT EastBar{75, 337, 82, 339};
constexpr RECT SouthBar{41, 369, 48, 371};
constexpr RECT WestBar{3, 337, 17, 339};

}  // namespace

void DrawLookMark(HDC dc, ViewDirection direction) {
    RECT bar;
    switch (direction) {
        case ViewDirection::East:
            bar = EastBar;
            break;
        case ViewDirection::South:
            bar = SouthBar;
            break;
        case ViewDirection::West:
            bar = WestBar;
            break;
        case ViewDirection::North:
        default:
            // North leaves before any brush is made, so there is nothing to release.
            return;
    }
    const HBRUSH brush = CreateSolidBrush(Black);
    const HBRUSH oldBrush = SelectObject(dc, brush);
    // Without a pen there is no outline, and the bar is the brush's fill alone. The pen is a stock
    // object, so only the brush is deleted below.
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}
