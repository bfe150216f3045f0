#include "ContourOverlay.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "gdi/Gdi.h"
#include "terrain/ContourLines.h"
#include "terrain/GridArithmetic.h"

namespace {

constexpr COLORREF ThinColor = 0x00284C6E;   // a mid brown
constexpr COLORREF HeavyColor = 0x00142A40;  // a dark brown
constexpr COLORREF LabelColor = 0x00142A40;

// Pixels of panel a grid row or column takes; a sample stands in the middle of its own.
struct PanelScale {
    double left, top, perColumn, perRow;

    POINT At(const ContourPoint& p) const {
        return POINT{Truncate(left + (p.column + 0.5) * perColumn),
                     Truncate(top + (p.row + 0.5) * perRow)};
    }
};

PanelScale ScaleOf(const Rect16& t) {
    return {double(t.left), double(t.top), (t.right - t.left) / double(GridColumns),
            (t.bottom - t.top) / double(GridRows)};
}

// The line's points on the panel, without the repeats that fall on one pixel.
void PanelPoints(const ContourLine& line, const PanelScale& scale, std::vector<POINT>& out) {
    out.clear();
    for (const ContourPoint& p : line.points) {
        const POINT at = scale.At(p);
        if (out.empty() || at.x != out.back().x || at.y != out.back().y) out.push_back(at);
    }
}

void DrawLevelLines(HDC dc, const std::vector<ContourLine>& lines, const PanelScale& scale,
                    int interval, bool heavy, int width) {
    const HPEN pen = CreatePen(PS_SOLID, width, heavy ? HeavyColor : ThinColor);
    const HPEN oldPen = SelectObject(dc, pen);
    std::vector<POINT> points;
    for (const ContourLine& line : lines) {
        if (IsHeavyContour(line.feet, interval) != heavy) continue;
        PanelPoints(line, scale, points);
        if (points.size() >= 2) Polyline(dc, points.data(), static_cast<int>(points.size()));
    }
    SelectObject(dc, oldPen);
    DeleteObject(pen);
}

struct LabelBox {
    int left, top, right, bottom;
    bool Overlaps(const LabelBox& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// "12,000" and the like: the height with a comma between thousands, whatever the locale.
std::string FeetText(int feet) {
    char text[16];
    if (feet >= 1000)
        std::snprintf(text, sizeof text, "%d,%03d", feet / 1000, feet % 1000);
    else
        std::snprintf(text, sizeof text, "%d", feet);
    return text;
}

constexpr int LabelCharWidth = 7;  // pixels, about a digit of the 12-pixel face
constexpr int LabelHeight = 12;
constexpr int LabelMinimumLength = 120;  // pixels of line a label needs to be worth its room

// A label at the middle of each heavy line long enough, where it overlaps no other label and
// stays inside the panel.
void DrawLabels(HDC dc, const MainWindowState& state, const std::vector<ContourLine>& lines,
                const PanelScale& scale) {
    const Rect16& t = state.TopoRect;
    const HFONT font =
        CreateFont(-LabelHeight, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HFONT oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, LabelColor);
    std::vector<LabelBox> placed;
    std::vector<POINT> points;
    for (const ContourLine& line : lines) {
        if (!IsHeavyContour(line.feet, state.ContourFeet)) continue;
        PanelPoints(line, scale, points);
        if (static_cast<int>(points.size()) < LabelMinimumLength / 2) continue;
        const POINT middle = points[points.size() / 2];
        const std::string text = FeetText(line.feet);
        const int width = LabelCharWidth * static_cast<int>(text.size());
        const LabelBox box{middle.x - width / 2 - 2, middle.y - LabelHeight / 2 - 1,
                           middle.x + width / 2 + 2, middle.y + LabelHeight / 2 + 1};
        if (box.left < t.left || box.top < t.top || box.right > t.right || box.bottom > t.bottom)
            continue;
        bool free = true;
        for (const LabelBox& other : placed)
            free = free && !box.Overlaps(other);
        if (!free) continue;
        placed.push_back(box);
        TextOut(dc, box.left + 2, box.top + 1, std::string_view(text));
    }
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

}  // namespace

void DrawContours(HDC dc, const MainWindowState& state) {
    if (state.ContourFeet <= 0) return;
    const std::vector<ContourLine>& lines = ProgramContours(state.ContourFeet);
    const PanelScale scale = ScaleOf(state.TopoRect);
    DrawLevelLines(dc, lines, scale, state.ContourFeet, false, 1);
    DrawLevelLines(dc, lines, scale, state.ContourFeet, true, state.ExpandedTopo ? 2 : 1);
    if (state.ExpandedTopo) DrawLabels(dc, state, lines, scale);
}
