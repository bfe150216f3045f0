/*
 * Derives the focus centre's coordinates, the size in cells and the rectangle from the centre cell
 * and the width in miles. The rectangle is built around the entry centre, then each edge outside
 * the grid shifts it and resets the centre.
 */
#include "FocusArea.h"

#include <cmath>

#include "terrain/GridArithmetic.h"

namespace {

constexpr double MilesPerDegree = 69.2;
constexpr double DegreesPerRadian = 57.3;  // the cosine takes this rounded value
constexpr int LastColumn = 599;
constexpr int LastRow = 299;

}  // namespace

void UpdateFocusArea(ViewState& view, const std::function<void()>& clamped) {
    const int c = view.FocusColumn;
    const int r = view.FocusRow;
    view.FocusLongitude = static_cast<float>(view.SheetLongitude - c * 10.0 / 600.0);
    view.FocusLatitude = static_cast<float>(view.SheetLatitude - r * 5.0 / 300.0);
    const float secant = static_cast<float>(
        1.0 / std::cos(static_cast<double>(view.FocusLatitude) / DegreesPerRadian));
    // Columns narrow towards the pole, so the width is stretched by the secant. At 46 N, 100 miles
    // give 86 rows and 124 columns.
    const double heightCells = view.FocusWidthMiles * double{CellsPerDegree} / MilesPerDegree;
    const int w = static_cast<int>(heightCells * static_cast<double>(secant));
    const int h = static_cast<int>(heightCells);
    view.FocusWidthCells = Wrap16(w);
    view.FocusHeightCells = Wrap16(h);

    Rect16& f = view.FocusRect;
    f = Rect16(c - w / 2, r - h / 2, c + w / 2, r + h / 2);
    const auto pulledIn = [&] {
        if (clamped) clamped();
    };
    // With w = 124, a centre at column 20 puts left at -42; the rectangle becomes 0 to 124 and the
    // centre 62.
    if (f.left < 0) {
        f.left = 0;
        f.right = Wrap16(w);
        view.FocusColumn = Wrap16(w / 2);
        pulledIn();
    }
    // Likewise column 580 puts right at 642, which becomes 475 to 599 with the centre at 537.
    if (f.right > LastColumn) {
        f.right = LastColumn;
        f.left = Wrap16(LastColumn - w);
        view.FocusColumn = Wrap16(f.left + w / 2);
        pulledIn();
    }
    if (f.top < 0) {
        f.top = 0;
        f.bottom = Wrap16(h);
        view.FocusRow = Wrap16(h / 2);
        pulledIn();
    }
    if (f.bottom > LastRow) {
        f.bottom = LastRow;
        f.top = Wrap16(LastRow - h);
        view.FocusRow = Wrap16(f.top + h / 2);
        pulledIn();
    }
}

// Integer division drops the remainder, so 599 gives 9 * 60 + 60 = 600.
std::int16_t CellEndOf(std::int16_t gridPosition) {
    return Wrap16((gridPosition / CellsPerDegree) * CellsPerDegree + CellsPerDegree);
}
