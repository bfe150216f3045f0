#include "ContourOverlay.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdi/Bitmap.h"
#include "gdi/Gdi.h"
#include "gdi/Surface.h"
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

// The colours the overlay is drawn in: its own, or black on white for the mask that cuts its
// place out of the map.
struct Inks {
    COLORREF thin, heavy, label, labelBackground, background;
};
constexpr Inks OwnInks{ThinColor, HeavyColor, LabelColor, LabelBackground, 0x00000000};
constexpr Inks MaskInks{0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00FFFFFF};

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

// The lines of one interval drawn for one panel, as a picture of the lines on black and a mask
// of where they are: kept until the grid, the interval or the panel changes, so that a paint
// costs two block transfers however many lines there are.
struct Overlay {
    std::uint64_t generation = ~std::uint64_t{0};
    int interval = 0;
    Rect16 panel{};
    gdi::Bitmap ink, mask;

    bool IsFor(const MainWindowState& state, std::uint64_t grid) const {
        const Rect16& t = state.TopoRect;
        return generation == grid && interval == state.ContourFeet && panel.left == t.left &&
               panel.top == t.top && panel.right == t.right && panel.bottom == t.bottom;
    }
};

// The lines placed on a panel of `width` x `height` pixels, each apart for the pens.
struct PlacedLines {
    std::vector<std::vector<POINT>> thin, heavy;
    std::vector<int> heavyFeet;  // of each heavy line
};

PlacedLines PlaceLines(int interval, int width, int height) {
    PlacedLines placed;
    const PanelScale scale{0, 0, width / double(GridColumns), height / double(GridRows)};
    std::vector<POINT> points;
    for (const ContourLine& line : ProgramContours(interval)) {
        PanelPoints(line, scale, points);
        if (points.size() < 2) continue;
        const bool heavy = IsHeavyContour(line.feet, interval);
        (heavy ? placed.heavy : placed.thin).push_back(points);
        if (heavy) placed.heavyFeet.push_back(line.feet);
    }
    return placed;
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

// Labels along each heavy line, one for each stretch of LabelSpacing points, at the stretch's
// middle, where it overlaps no other label and stays inside the panel.
void DrawLabels(HDC dc, int width, int height, const PlacedLines& lines, const Inks& inks) {
    const HFONT font =
        CreateFont(-LabelHeight, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HFONT oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, OPAQUE);
    const COLORREF oldBackground = SetBkColor(dc, inks.labelBackground);
    const COLORREF oldColor = SetTextColor(dc, inks.label);
    std::vector<LabelBox> placed;
    for (std::size_t k = 0; k < lines.heavy.size(); ++k) {
        const std::vector<POINT>& points = lines.heavy[k];
        const std::string text = FeetText(lines.heavyFeet[k]);
        const int textWidth = LabelCharWidth * static_cast<int>(text.size());
        for (std::size_t at = LabelSpacing / 2; at + LabelSpacing / 2 <= points.size();
             at += LabelSpacing) {
            const POINT middle = points[at];
            const LabelBox box{middle.x - textWidth / 2 - 2, middle.y - LabelHeight / 2 - 1,
                               middle.x + textWidth / 2 + 2, middle.y + LabelHeight / 2 + 1};
            if (box.left < 0 || box.top < 0 || box.right > width || box.bottom > height) continue;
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

void DrawLines(gdi::Bitmap& target, const PlacedLines& lines, const Inks& inks, bool expanded) {
    const HDC dc = gdi::CreateSurfaceDC(&target);
    DrawLevelLines(dc, lines.thin, inks.thin, 1);
    DrawLevelLines(dc, lines.heavy, inks.heavy, expanded ? 2 : 1);
    if (expanded) DrawLabels(dc, target.Width(), target.Height(), lines, inks);
    gdi::ReleaseSurfaceDC(dc);
}

Overlay& OverlayFor(const MainWindowState& state) {
    static Overlay kept;
    const std::uint64_t grid = ProgramElevationGrid().Generation();
    if (kept.IsFor(state, grid)) return kept;
    const Rect16& t = state.TopoRect;
    const int width = t.right - t.left, height = t.bottom - t.top;
    const PlacedLines lines = PlaceLines(state.ContourFeet, width, height);
    kept.generation = grid;
    kept.interval = state.ContourFeet;
    kept.panel = t;
    kept.ink = gdi::Bitmap(width, height, OwnInks.background);
    kept.mask = gdi::Bitmap(width, height, MaskInks.background);
    DrawLines(kept.ink, lines, OwnInks, state.ExpandedTopo != 0);
    DrawLines(kept.mask, lines, MaskInks, state.ExpandedTopo != 0);
    return kept;
}

// Copies `picture` onto the panel with `rop`.
void Blit(HDC dc, const Rect16& t, gdi::Bitmap& picture, std::uint32_t rop) {
    const HDC source = gdi::CreateSurfaceDC(&picture);
    BitBlt(dc, t.left, t.top, t.right - t.left, t.bottom - t.top, source, 0, 0, rop);
    gdi::ReleaseSurfaceDC(source);
}

}  // namespace

void DrawContours(HDC dc, const MainWindowState& state) {
    if (state.ContourFeet <= 0) return;
    const Rect16& t = state.TopoRect;
    if (t.right <= t.left || t.bottom <= t.top) return;
    Overlay& overlay = OverlayFor(state);
    // The mask's black cuts the lines' place out of the map; the picture's colours fill it.
    Blit(dc, t, overlay.mask, SRCAND);
    Blit(dc, t, overlay.ink, SRCPAINT);
}
