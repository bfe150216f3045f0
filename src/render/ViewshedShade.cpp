#include "ViewshedShade.h"

#include <vector>

#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "terrain/GridArithmetic.h"

namespace {

// The sample under each pixel of a span of `pixels` covering `samples`, as a press there finds
// it.
void SamplesUnder(int pixels, int samples, std::vector<int>& under) {
    under.resize(static_cast<std::size_t>(pixels));
    for (int p = 0; p < pixels; ++p)
        under[static_cast<std::size_t>(p)] =
            std::min(Truncate(p * double(samples) / pixels), samples - 1);
}

void DrawObserverCross(HDC dc, int x, int y) {
    for (int d = -2; d <= 2; ++d) {
        SetPixel(dc, x + d, y, White);
        SetPixel(dc, x, y + d, White);
    }
}

}  // namespace

COLORREF ShadedColor(COLORREF color) {
    const auto third = [](COLORREF c, int shift) { return ((c >> shift) & 0xFF) / 3 << shift; };
    return third(color, 0) | third(color, 8) | third(color, 16);
}

void ShadeHiddenGround(HDC dc, const Rect16& map, const Viewshed& viewshed, double observerRow,
                       double observerColumn) {
    const int width = map.right - map.left;
    const int height = map.bottom - map.top;
    if (width <= 0 || height <= 0) return;
    static thread_local std::vector<int> rows, columns;
    SamplesUnder(height, GridRows, rows);
    SamplesUnder(width, GridColumns, columns);
    for (int y = 0; y < height; ++y) {
        const int row = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            if (viewshed.At(row, columns[static_cast<std::size_t>(x)]) != Sight::Hidden) continue;
            const int px = map.left + x, py = map.top + y;
            SetPixel(dc, px, py, ShadedColor(GetPixel(dc, px, py)));
        }
    }
    DrawObserverCross(dc, map.left + Truncate(observerColumn * width / GridColumns),
                      map.top + Truncate(observerRow * height / GridRows));
}
