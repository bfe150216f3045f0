/*
 * Turns elevation codes into palette bands and colours. ElevationColor picks between a lookup by
 * band and a shading against the code before, so in shading-only mode the result depends on the
 * order of calls. That earlier code sits in one variable shared by all callers, which palette mode
 * and ElevationBand leave alone.
 */
#include "ElevationColors.h"

#include "palette/Colors.h"
#include "palette/Palettes.h"
#include "terrain/ElevationCode.h"

namespace {

constexpr std::int16_t NoBand = -1;
constexpr std::int16_t GreyBand = 44;

std::int16_t previousShaded = 0;

// Bands are 100 ft wide to 1,000 ft, 500 ft to 5,000, 1,000 ft to 9,000, then 9,000 to 11,000 and
// everything above.
std::int16_t BandOfElevation(int code) {
    // Integer division keeps the bands continuous across the steps: 10 gives 9, 11 gives 10 / 5 +
    // 8 = 10, 50 gives 17, 51 gives 18 and 90 gives 21.
    const int b = code - 1;
    if (code <= 10) return static_cast<std::int16_t>(b);
    if (code <= 50) return static_cast<std::int16_t>(b / 5 + 8);
    if (code <= 90) return static_cast<std::int16_t>(b / 10 + 13);
    if (code <= 110) return 22;
    return 23;
}

COLORREF PaletteColor(std::int16_t code) {
    if (code == 0) return WaterColor;
    if (code == GreyCode) return MidGrey;
    if (code == SeaCode || code == LakeCode) return WaterColor;
    if (code == MarkerCode) return Black;
    // A negative code has no band; it takes the lowest land colour.
    const std::int16_t band = code < 0 ? 0 : BandOfElevation(code);
    return CurrentPalette[static_cast<std::size_t>(band)];
}

COLORREF ShadedColor(std::int16_t code) {
    const int p = previousShaded;
    COLORREF color;
    if (code == SeaCode || code == 0 || code == LakeCode)
        color = WaterColor;
    else if (code + 1 < p)
        color = White;  // falling
    else if (code - 1 > p)
        color = MidGrey;  // rising
    else
        color = LightGrey;  // level
    // Water is remembered too: after a 0, code 1 is level and code 2 already rises.
    previousShaded = code;
    return color;
}

}  // namespace

std::int16_t ElevationBand(std::int16_t code) {
    if (code <= 0) return NoBand;
    if (code == GreyCode) return GreyBand;
    return BandOfElevation(code);
}

COLORREF ElevationColor(std::int16_t code) {
    return ShadingOnlyMode ? ShadedColor(code) : PaletteColor(code);
}

std::int16_t ShadingPrevious() {
    return previousShaded;
}

void ResetShadingPrevious() {
    previousShaded = 0;
}
