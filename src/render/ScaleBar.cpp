#include "ScaleBar.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

#include "Readouts.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "terrain/GridArithmetic.h"

namespace {

constexpr double MilesPerDegree = 69.2;  // of latitude, and of longitude on the equator
constexpr double KilometresPerMile = 1.609344;
constexpr int Margin = 8;        // pixels from the map's edges
constexpr int LongestBar = 120;  // pixels

struct Bar {
    int length;  // units
    int pixels;
};

Bar BarOf(double pixelsPerUnit) {
    const int length = RoundLengthWithin(LongestBar / pixelsPerUnit);
    return {length, Truncate(length * pixelsPerUnit + 0.5)};
}

void DrawOneBar(HDC dc, int x, int y, const Bar& bar, const char* unit) {
    DrawBox(dc, Black, Black, x, y, x + bar.pixels, y + 3);
    char text[24];
    std::snprintf(text, sizeof text, "%d %s", bar.length, unit);
    TextOut(dc, x + bar.pixels + 5, y - 5, std::string_view(text));
}

}  // namespace

int RoundLengthWithin(double most) {
    if (!(most >= 1.0)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(most)));
    for (const int step : {5, 2, 1})
        if (step * power <= most) return static_cast<int>(step * power);
    return static_cast<int>(power);
}

void DrawScaleBar(HDC dc, const MainWindowState& state) {
    const Rect16& t = state.TopoRect;
    const double latitude = state.SheetLatitude - 2.5;  // the middle of the sheet's five degrees
    const double pixelsPerDegree = (t.right - t.left) / 10.0;
    const double pixelsPerMile =
        pixelsPerDegree / (MilesPerDegree * std::cos(latitude * std::numbers::pi / 180.0));
    const Bar miles = BarOf(pixelsPerMile);
    const Bar kilometres = BarOf(pixelsPerMile / KilometresPerMile);
    const int left = t.left + Margin;
    const int bottom = t.bottom - Margin;
    const int right = left + std::max(miles.pixels, kilometres.pixels) + 60;
    DrawBox(dc, Black, White, left, bottom - 34, right, bottom);
    const HFONT font = CreateFont(-12, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "MS Sans Serif");
    const HFONT oldFont = SelectObject(dc, font);
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, Black);
    DrawOneBar(dc, left + 6, bottom - 25, miles, "mi");
    DrawOneBar(dc, left + 6, bottom - 11, kilometres, "km");
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
    SelectObject(dc, oldFont);
    DeleteObject(font);
}
