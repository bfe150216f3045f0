#include "LookMark.h"

#include <cmath>

#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "view/ViewHeading.h"

namespace {

// Two pixel rows just below each compass letter of the panel picture, as wide as the letter.
constexpr RECT EastBar{75, 337, 82, 339};
constexpr RECT SouthBar{41, 369, 48, 371};
constexpr RECT WestBar{3, 337, 17, 339};

// The needle's foot in the middle of the stop button and its length, in pixels.
constexpr POINT NeedleFoot{44, 330};
constexpr double NeedleLength = 6.0;
constexpr double RadiansPerDegree = 3.14159265358979323846 / 180.0;

void DrawNeedle(HDC dc, double heading) {
    const double angle = heading * RadiansPerDegree;
    const POINT tip{NeedleFoot.x + static_cast<int>(std::lround(NeedleLength * std::sin(angle))),
                    NeedleFoot.y - static_cast<int>(std::lround(NeedleLength * std::cos(angle)))};
    const HPEN pen = CreatePen(PS_SOLID, 2, Black);
    const HPEN oldPen = SelectObject(dc, pen);
    MoveTo(dc, NeedleFoot.x, NeedleFoot.y);
    LineTo(dc, tip.x, tip.y);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

}  // namespace

void DrawLookMark(HDC dc, ViewDirection direction, double turn) {
    if (turn > 0.0) {
        DrawNeedle(dc, DegreesOf({direction, turn}));
        return;
    }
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
            return;
    }
    const HBRUSH brush = CreateSolidBrush(Black);
    const HBRUSH oldBrush = SelectObject(dc, brush);
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Rectangle(dc, bar.left, bar.top, bar.right, bar.bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(brush);
}
