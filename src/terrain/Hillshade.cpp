#include "Hillshade.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// sin and cos of the light's 45 degrees, and cos 225 degrees.
const float SinAltitude = static_cast<float>(std::numbers::sqrt2 / 2);
const float CosAltitude = SinAltitude;
const float CosSouthWest = -SinAltitude;

// The lattice with a ring of one sample around it, extrapolated from the two samples inside.
class PaddedHeights {
public:
    PaddedHeights(const float* heights, int rows, int columns)
        : columns_(columns + 2), values_(static_cast<std::size_t>((rows + 2) * (columns + 2))) {
        for (int r = 0; r < rows; ++r) {
            const float* in = heights + static_cast<std::ptrdiff_t>(r) * columns;
            float* out = Row(r + 1);
            for (int c = 0; c < columns; ++c)
                out[c + 1] = in[c];
            out[0] = Beyond(in[0], columns > 1 ? in[1] : in[0]);
            out[columns + 1] = Beyond(in[columns - 1], columns > 1 ? in[columns - 2] : in[0]);
        }
        for (int c = 0; c < columns_; ++c) {
            Row(0)[c] = Beyond(Row(1)[c], rows > 1 ? Row(2)[c] : Row(1)[c]);
            Row(rows + 1)[c] = Beyond(Row(rows)[c], rows > 1 ? Row(rows - 1)[c] : Row(rows)[c]);
        }
    }
    float* Row(int r) { return values_.data() + static_cast<std::ptrdiff_t>(r) * columns_; }

private:
    // The edge's slope carried on one sample; unknown when either is.
    static float Beyond(float edge, float inside) { return 2 * edge - inside; }

    int columns_;
    std::vector<float> values_;
};

// A neighbour's height, or the centre's where the neighbour has none.
inline float Known(float value, float centre) {
    return std::isnan(value) ? centre : value;
}

inline float Lit(float value) {
    return std::max(value, 0.0f);
}

// x is the rise westward and y the rise northward, in height per unit of distance. Written
// without branches so that the compiler may shade several samples at once.
inline float ShadeOfGradient(float x, float y) {
    const float xx = x * x;
    const float yy = y * y;
    const float both = xx + yy;
    const float from225 = Lit(SinAltitude + (x - y) * CosSouthWest * CosAltitude);
    const float from270 = Lit(SinAltitude - x * CosAltitude);
    const float from315 = Lit(SinAltitude + (x + y) * CosSouthWest * CosAltitude);
    const float from360 = Lit(SinAltitude - y * CosAltitude);
    const float weight225 = 0.5f * both - x * y;
    const float weight315 = both - weight225;
    const float weighted = weight225 * from225 + xx * from270 + weight315 * from315 + yy * from360;
    // The four weights sum to twice `both`; the root turns the lit share into the slope's. Level
    // ground has no weights and is lit at the sine of the light's height.
    const float share = weighted / std::max(both, 1e-30f);  // divided always: no branch
    const float lit = both > 0.0f ? share : 2.0f * SinAltitude;
    return 1.0f + 127.0f * lit / std::sqrt(1.0f + both);
}

// One row's shades, worked out in floating point first so that the loop has no branch.
template <bool MayLackHeights>
void ShadeRow(const float* north, const float* middle, const float* south, int columns,
              float inverseEast, float inverseNorth, float* values, std::uint8_t* out) {
    for (int c = 0; c < columns; ++c) {
        const float e = middle[c + 1];
        float a = north[c], b = north[c + 1], cc = north[c + 2];
        float d = middle[c], f = middle[c + 2];
        float g = south[c], h = south[c + 1], i = south[c + 2];
        if (MayLackHeights) {
            a = Known(a, e), b = Known(b, e), cc = Known(cc, e), d = Known(d, e);
            f = Known(f, e), g = Known(g, e), h = Known(h, e), i = Known(i, e);
        }
        const float x = ((a + d + d + g) - (cc + f + f + i)) * inverseEast;
        const float y = ((a + b + b + cc) - (g + h + h + i)) * inverseNorth;
        values[c] = ShadeOfGradient(x, y);
    }
    for (int c = 0; c < columns; ++c)
        out[c] = static_cast<std::uint8_t>(static_cast<int>(values[c] + 0.5f));
    if (MayLackHeights)
        for (int c = 0; c < columns; ++c)
            if (std::isnan(middle[c + 1])) out[c] = NoShade;
}

bool AnyUnknown(const float* heights, std::size_t count) {
    int unknown = 0;
    for (std::size_t k = 0; k < count; ++k)
        unknown |= std::isnan(heights[k]);
    return unknown != 0;
}

}  // namespace

void ShadeHeights(const float* heights, const ShadeLattice& lattice, std::uint8_t* shade) {
    const int rows = lattice.rows;
    const int columns = lattice.columns;
    if (rows <= 0 || columns <= 0) return;
    const bool mayLack =
        AnyUnknown(heights, static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
    PaddedHeights padded(heights, rows, columns);
    // Horn's gradient divides each side's weighted sum by eight steps.
    const auto inverseNorth = static_cast<float>(1.0 / (8.0 * lattice.minuteLength));
    constexpr double Radians = std::numbers::pi / 180.0;
    std::vector<float> values(static_cast<std::size_t>(columns));
    for (int r = 0; r < rows; ++r) {
        const double latitude = lattice.northLatitude - r / 60.0;
        const double east = lattice.minuteLength * std::cos(latitude * Radians);
        const auto inverseEast = static_cast<float>(1.0 / (8.0 * east));
        std::uint8_t* out = shade + static_cast<std::ptrdiff_t>(r) * columns;
        if (mayLack)
            ShadeRow<true>(padded.Row(r), padded.Row(r + 1), padded.Row(r + 2), columns,
                           inverseEast, inverseNorth, values.data(), out);
        else
            ShadeRow<false>(padded.Row(r), padded.Row(r + 1), padded.Row(r + 2), columns,
                            inverseEast, inverseNorth, values.data(), out);
    }
}
