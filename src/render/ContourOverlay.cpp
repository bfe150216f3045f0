#include "ContourOverlay.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdi/Gdi.h"
#include "terrain/ContourLines.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GridArithmetic.h"

namespace {

constexpr COLORREF ThinColor = 0x00284C6E;        // a mid brown
constexpr COLORREF HeavyColor = 0x00142A40;       // a dark brown
constexpr COLORREF LabelColor = 0x00000000;       // black
constexpr COLORREF LabelBackground = 0x00E6F5FA;  // cream, breaking the line under the label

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

// How far, in pixels, a point may lie from the straight line drawn in its place.
constexpr double Tolerance = 0.75;

// Twice the area of the triangle a, b, p over the length of a to b: p's distance from the line.
double DistanceFromChord(POINT a, POINT b, POINT p) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return std::hypot(p.x - a.x, p.y - a.y);
    return std::abs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

// Keeps of points[first..last] only those the line needs to stay within Tolerance of them
// (Douglas and Peucker); the first and last are always kept.
void Simplify(const std::vector<POINT>& points, std::vector<char>& keep) {
    std::vector<std::pair<std::size_t, std::size_t>> spans{{0, points.size() - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        double farthest = 0;
        std::size_t at = first;
        for (std::size_t k = first + 1; k < last; ++k) {
            const double d = DistanceFromChord(points[first], points[last], points[k]);
            if (d > farthest) farthest = d, at = k;
        }
        if (farthest <= Tolerance) continue;
        keep[at] = 1;
        spans.emplace_back(first, at);
        spans.emplace_back(at, last);
    }
}

// The line's points on the panel: without the repeats that fall on one pixel, and without the
// points a straight line between their neighbours draws within three quarters of a pixel.
void PanelPoints(const ContourLine& line, const PanelScale& scale, std::vector<POINT>& out) {
    std::vector<POINT> all;
    for (const ContourPoint& p : line.points) {
        const POINT at = scale.At(p);
        if (all.empty() || at.x != all.back().x || at.y != all.back().y) all.push_back(at);
    }
    out.clear();
    if (all.size() < 3) {
        out = all;
        return;
    }
    std::vector<char> keep(all.size(), 0);
    keep.front() = keep.back() = 1;
    Simplify(all, keep);
    for (std::size_t k = 0; k < all.size(); ++k)
        if (keep[k]) out.push_back(all[k]);
}

// The lines of one interval placed on one panel, kept until the grid, the interval or the
// panel changes: placing every point again on each paint would cost more than drawing them.
struct PanelLines {
    std::uint64_t generation = ~std::uint64_t{0};
    int interval = 0;
    Rect16 panel{};
    std::vector<std::vector<POINT>> thin, heavy;
    std::vector<int> heavyFeet;  // of each heavy line
};

const PanelLines& LinesOnPanel(const MainWindowState& state) {
    static PanelLines kept;
    const std::uint64_t generation = ProgramElevationGrid().Generation();
    const Rect16& t = state.TopoRect;
    const bool samePanel = kept.panel.left == t.left && kept.panel.top == t.top &&
                           kept.panel.right == t.right && kept.panel.bottom == t.bottom;
    if (kept.generation == generation && kept.interval == state.ContourFeet && samePanel)
        return kept;
    kept = PanelLines{generation, state.ContourFeet, t, {}, {}, {}};
    const PanelScale scale = ScaleOf(t);
    std::vector<POINT> points;
    for (const ContourLine& line : ProgramContours(state.ContourFeet)) {
        PanelPoints(line, scale, points);
        if (points.size() < 2) continue;
        const bool heavy = IsHeavyContour(line.feet, state.ContourFeet);
        (heavy ? kept.heavy : kept.thin).push_back(points);
        if (heavy) kept.heavyFeet.push_back(line.feet);
    }
    return kept;
}

void DrawLevelLines(HDC dc, const std::vector<std::vector<POINT>>& lines, COLORREF color,
                    int width) {
    const HPEN pen = CreatePen(PS_SOLID, width, color);
    const HPEN oldPen = SelectObject(dc, pen);
    for (const std::vector<POINT>& points : lines)
        Polyline(dc, points.data(), static_cast<int>(points.size()));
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
constexpr std::size_t LabelSpacing = 60;  // points of a line (a few pixels each) per label

// A label at the middle of each heavy line long enough, where it overlaps no other label and
// stays inside the panel.
void DrawLabels(HDC dc, const Rect16& t, const PanelLines& lines) {
    const HFONT font =
        CreateFont(-LabelHeight, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HFONT oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, OPAQUE);
    const COLORREF oldBackground = SetBkColor(dc, LabelBackground);
    const COLORREF oldColor = SetTextColor(dc, LabelColor);
    std::vector<LabelBox> placed;
    for (std::size_t k = 0; k < lines.heavy.size(); ++k) {
        const std::vector<POINT>& points = lines.heavy[k];
        const std::string text = FeetText(lines.heavyFeet[k]);
        const int width = LabelCharWidth * static_cast<int>(text.size());
        // One label for each stretch of LabelSpacing points, at the stretch's middle.
        for (std::size_t at = LabelSpacing / 2; at + LabelSpacing / 2 <= points.size();
             at += LabelSpacing) {
            const POINT middle = points[at];
            const LabelBox box{middle.x - width / 2 - 2, middle.y - LabelHeight / 2 - 1,
                               middle.x + width / 2 + 2, middle.y + LabelHeight / 2 + 1};
            if (box.left < t.left || box.top < t.top || box.right > t.right ||
                box.bottom > t.bottom)
                continue;
            bool free = true;
            for (const LabelBox& other : placed)
                free = free && !box.Overlaps(other);
            if (!free) continue;
            placed.push_back(box);
            TextOut(dc, box.left + 2, box.top + 1, std::string_view(text));
        }
    }
    SetTextColor(dc, oldColor);
    SetBkColor(dc, oldBackground);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}

}  // namespace

void DrawContours(HDC dc, const MainWindowState& state) {
    if (state.ContourFeet <= 0) return;
    const PanelLines& lines = LinesOnPanel(state);
    DrawLevelLines(dc, lines.thin, ThinColor, 1);
    DrawLevelLines(dc, lines.heavy, HeavyColor, state.ExpandedTopo ? 2 : 1);
    if (state.ExpandedTopo) DrawLabels(dc, state.TopoRect, lines);
}
