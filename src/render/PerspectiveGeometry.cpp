/*
 * Works out where the 3D view's rows and samples fall on its surface, without drawing. FrameOf
 * gives the measures, StepsOf picks grid steps from them, and RowsOf turns both into rows; it
 * needs the focus width StepsOf was given. AutoExaggeration can supply the factor for
 * VerticalScaleOf.
 */
#include "PerspectiveGeometry.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace perspective {
namespace {

constexpr double MinimumSpacing = 4.0;  // pixels between rows, and between samples at the front
constexpr double RowShare = 0.66;       // of the panel height that the focus height spans
constexpr double HundredsOfFeetPerMile = 52.8;
constexpr int MaximumAutoExaggeration = 20;

}  // namespace

std::optional<Frame> FrameOf(int panelWidth, int panelHeight) {
    if (panelWidth <= 0 || panelHeight <= 0) return std::nullopt;
    const auto height = static_cast<float>(panelHeight);
    return Frame{static_cast<float>(panelWidth * 1.25), height,
                 static_cast<float>(static_cast<double>(height) / 3.0)};
}

std::optional<Steps> StepsOf(const Frame& frame, int focusWidth, int focusHeight) {
    if (focusWidth <= 0 || focusHeight <= 0) return std::nullopt;
    const double height = frame.height;
    const double width = frame.width;
    int m = 1;
    auto dy = static_cast<float>(height * RowShare / focusHeight);
    // At height 300 and 100 cells, one row step gives 1.98 pixels, two give 3.96 and three give
    // 5.94, so m ends at 3.
    while (dy < MinimumSpacing) {
        ++m;
        dy = static_cast<float>(m * RowShare * height / focusHeight);
    }
    int n = 1;
    double g = width / focusWidth;
    while (g < MinimumSpacing) {
        ++n;
        g = n * width / focusWidth;
    }
    return Steps{static_cast<std::int16_t>(m), dy, static_cast<std::int16_t>(n)};
}

std::int16_t AutoExaggeration(int widthMiles, std::int16_t highest) {
    // With 60 miles and a highest of 52, 3168 / 53 / 6 is 9.96, which truncates to 9.
    const std::int32_t e = Truncate(widthMiles * HundredsOfFeetPerMile / (highest + 1) / 6.0);
    return static_cast<std::int16_t>(e > MaximumAutoExaggeration ? MaximumAutoExaggeration : e);
}

float VerticalScaleOf(const Frame& frame, int widthMiles, int exaggeration) {
    // At exaggeration 1, a rise of `widthMiles` miles would fill the panel's height.
    return static_cast<float>(static_cast<double>(frame.height) / HundredsOfFeetPerMile /
                              widthMiles * exaggeration);
}

std::vector<Row> RowsOf(const Frame& frame, const Steps& steps, int focusWidth) {
    assert(focusWidth > 0);
    const double width = frame.width;
    const double height = frame.height;
    std::vector<Row> rows;
    // A base line on the bottom edge itself gets no row. Height 300 and spacing 5.94 give 34 rows,
    // from 100 to about 296.
    for (float yb = frame.firstBase; yb < frame.height;
         yb = static_cast<float>(static_cast<double>(yb) + steps.rowSpacing)) {
        Row row{};
        row.base = yb;
        row.nextBase = Truncate(static_cast<double>(yb) + steps.rowSpacing);
        row.base100 = Truncate(yb * 100.0);
        // Depth: 0 at the first base line, 1 at the surface's bottom edge.
        const double t =
            static_cast<float>((static_cast<double>(yb) - frame.firstBase) * 1.5 / height);
        row.left = static_cast<float>(width / 10.0 * (1.0 - t));
        row.right = static_cast<float>(width * (1.0 - (1.0 - t) * 0.1));
        // The factor is the row's share of the surface width, 0.8 at the back: at t = 0.5 on a
        // 500-pixel surface the row runs from 25 to 475, which is 0.9.
        row.spacing = static_cast<float>(steps.columnStep * width * (t / 5.0 + 0.8) / focusWidth);
        row.spacing100 = Truncate(100.0 * row.spacing);
        row.left100 = Truncate(row.left * 100.0);
        // The spacing is at least 0.8 of the 4-pixel minimum, so the count stays finite.
        assert(row.spacing100 > 0);
        const double end100 = row.right * 100.0;
        // Counts in the same whole hundredths that SampleX steps in, so no counted sample lies
        // past `right`.
        for (std::int32_t x100 = row.left100; x100 <= end100; x100 += row.spacing100)
            ++row.samples;
        rows.push_back(row);
    }
    return rows;
}

}  // namespace perspective
