#include "FocusArea.h"

#include <cmath>

namespace {

constexpr double MilesPerDegree = 69.2;
constexpr double DegreesPerRadian = 57.3;  // the cosine takes this rounded value
constexpr int CellsPerDegree = 60;
constexpr int LastColumn = 599;
constexpr int LastRow = 299;

std::int16_t I16(int value) {
    return static_cast<std::int16_t>(value);
}

}  // namespace

void UpdateFocusArea(ViewState& view, const std::function<void()>& clamped) {
    const int c = view.FocusColumn;
    const int r = view.FocusRow;
    view.FocusLongitude = static_cast<float>(view.SheetLongitude - c * 10.0 / 600.0);
    view.FocusLatitude = static_cast<float>(view.SheetLatitude - r * 5.0 / 300.0);
    const float secant = static_cast<float>(
        1.0 / std::cos(static_cast<double>(view.FocusLatitude) / DegreesPerRadian));
    const double heightCells = view.FocusWidthMiles * double{CellsPerDegree} / MilesPerDegree;
    const int w = static_cast<int>(heightCells * static_cast<double>(secant));
    const int h = static_cast<int>(heightCells);
    view.FocusWidthCells = I16(w);
    view.FocusHeightCells = I16(h);

    Rect16& f = view.FocusRect;
    f = Rect16(c - w / 2, r - h / 2, c + w / 2, r + h / 2);
    const auto pulledIn = [&] {
        if (clamped) clamped();
    };
    if (f.left < 0) {
        f.left = 0;
        f.right = I16(w);
        view.FocusColumn = I16(w / 2);
        pulledIn();
    }
    if (f.right > LastColumn) {
        f.right = LastColumn;
        f.left = I16(LastColumn - w);
        view.FocusColumn = I16(f.left + w / 2);
        pulledIn();
    }
    if (f.top < 0) {
        f.top = 0;
        f.bottom = I16(h);
        view.FocusRow = I16(h / 2);
        pulledIn();
    }
    if (f.bottom > LastRow) {
        f.bottom = LastRow;
        f.top = I16(LastRow - h);
        view.FocusRow = I16(f.top + h / 2);
        pulledIn();
    }
}

std::int16_t CellEndOf(std::int16_t gridPosition) {
    return I16((gridPosition / CellsPerDegree) * CellsPerDegree + CellsPerDegree);
}
