#include "ReliefShading.h"

#include <algorithm>
#include <array>

#include "palette/Palettes.h"
#include "terrain/ElevationGrid.h"
#include "terrain/GroundShade.h"
#include "terrain/Hillshade.h"

namespace {

// Each shade's factor on a colour's channels, in 256ths.
using Factors = std::array<std::uint16_t, 256>;

// On a one-minute lattice the ground's true slopes are gentle: most shades lie within 20 of
// level ground's. The blends stretch the shade's distance from level by this much, so that
// slopes read; the deepest shadows reach the limit long before the shade does.
constexpr double Stretch = 4.0;

Factors FactorsOf(ReliefBlend blend) {
    Factors factors{};
    for (int s = 0; s < 256; ++s) {
        const double fromLevel = Stretch * (s - FlatShade) / (FlatShade - 1.0);  // -1 .. 1 and on
        double factor = 1.0;
        if (s == NoShade) {
            factor = 1.0;
        } else if (blend == ReliefBlend::Igor) {
            // Down to a quarter in the deepest shadow; nothing lighter than the palette.
            factor = 1.0 - std::min(0.75, std::max(0.0, -fromLevel));
        } else {
            // Half the colour times the stretched shade, half the colour.
            const double stretched =
                std::clamp(FlatShade + fromLevel * (FlatShade - 1.0), 1.0, 255.0);
            factor = 0.5 + 0.5 * stretched / 255.0;
        }
        factors[static_cast<std::size_t>(s)] = static_cast<std::uint16_t>(factor * 256.0 + 0.5);
    }
    return factors;
}

const Factors& FactorsFor(ReliefBlend blend) {
    static const Factors igor = FactorsOf(ReliefBlend::Igor);
    static const Factors multiply = FactorsOf(ReliefBlend::SoftMultiply);
    return blend == ReliefBlend::Igor ? igor : multiply;
}

std::uint32_t Scaled(COLORREF color, int shift, unsigned factor) {
    const unsigned channel = (color >> shift) & 0xFFu;
    return std::min(255u, (channel * factor + 128u) >> 8) << shift;
}

}  // namespace

COLORREF LitColor(COLORREF color, std::uint8_t shade, ReliefBlend blend) {
    const unsigned factor = FactorsFor(blend)[shade];
    if (factor == 256) return color;
    return Scaled(color, 0, factor) | Scaled(color, 8, factor) | Scaled(color, 16, factor);
}

const std::uint8_t* ReliefShade(const MainWindowState& state) {
    if (!state.ShowHillshade || ShadingOnlyMode) return nullptr;
    return ProgramGroundShade(state.SheetLatitude).data();
}

COLORREF LitSample(COLORREF color, const std::uint8_t* shade, int row, int column,
                   ReliefBlend blend) {
    if (!shade || !ElevationGrid::Contains(column, row)) return color;
    const ElevationCode code = ProgramElevationGrid().Raw(row, column);
    if (code == SeaCode || code == LakeCode) return color;
    return LitColor(color, shade[row * GridColumns + column], blend);
}
