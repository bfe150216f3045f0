#pragma once
// The 3D view's fixed trapezoid as plain arithmetic: the off-screen surface's measures, the grid
// steps between rows and samples, the exaggeration auto-scale picks, the vertical scale, and where
// each row lies on the surface. Stored quantities are 32-bit floats, each formula is evaluated in
// double, positions along a row are integer hundredths of a pixel, and every conversion to an
// integer truncates toward zero.

#include <cstdint>
#include <optional>
#include <vector>

// Truncate saturates, so a zero divisor from a negative carry value never converts out of range.
#include "terrain/GridArithmetic.h"

namespace perspective {

// The off-screen surface of a panel, in pixels.
struct Frame {
    float width;      // 1.25 times the panel's width; the surface is its truncation wide
    float height;     // the panel's height
    float firstBase;  // the northernmost row's base line, a third of the way down
};

// Empty for a panel of no width or height, which the view does not draw.
std::optional<Frame> FrameOf(int panelWidth, int panelHeight);

// The smallest grid steps that keep rows, and samples at the front, at least 4 pixels apart.
struct Steps {
    std::int16_t rowStep;     // grid rows from one view row to the next
    float rowSpacing;         // pixels between successive base lines
    std::int16_t columnStep;  // grid columns from one sample to the next
};

// Empty when the focus area has no width or height in cells (the search would not end).
std::optional<Steps> StepsOf(const Frame& frame, int focusWidth, int focusHeight);

// The exaggeration that makes `highest` + 1 hundred feet about a sixth of the panel height for a
// focus `widthMiles` wide: at most 20, with no lower limit.
std::int16_t AutoExaggeration(int widthMiles, std::int16_t highest);

// Pixels per hundred feet of elevation.
float VerticalScaleOf(const Frame& frame, int widthMiles, int exaggeration);

// One row of samples on the surface, from back (north) to front.
struct Row {
    float base;               // base line y
    int nextBase;             // where the row's strip ends: the next base line, truncated
    std::int32_t base100;     // the base line in hundredths of a pixel
    float left;               // x of the first sample
    float right;              // x the samples may not pass; the strip closes here
    float spacing;            // pixels between samples
    std::int32_t left100;     // the first sample's x in hundredths of a pixel
    std::int32_t spacing100;  // the spacing in hundredths of a pixel
    int samples;              // how many samples fit between left and right
};

// The rows from the first base line down to the surface's bottom edge. `focusWidth` > 0.
std::vector<Row> RowsOf(const Frame& frame, const Steps& steps, int focusWidth);

// The x of sample k of a row: its position stepped in hundredths, truncated to a pixel.
inline std::int32_t SampleX(const Row& row, int k) {
    return (row.left100 + k * row.spacing100) / 100;
}

// The y of a sample of elevation e (hundreds of feet) standing on a row's base line, at
// `scale100` hundredths of a pixel per hundred feet. 32-bit arithmetic: a product beyond it
// wraps as the view's integers do.
inline std::int32_t SampleY(const Row& row, std::int32_t scale100, std::int16_t e) {
    const auto raised = static_cast<std::uint32_t>(row.base100) -
                        static_cast<std::uint32_t>(scale100) * static_cast<std::uint32_t>(e);
    return static_cast<std::int32_t>(raised) / 100;
}

}  // namespace perspective
