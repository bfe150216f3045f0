/*
 * Holds the program-wide palette state and the built-in palettes that are copied into it. Each
 * built-in palette is made on its first call and handed out by const reference, so changing
 * CurrentPalette never alters its source. FillCurrentPalette neither reads nor sets
 * ShadingOnlyMode, which leaves that flag to the caller.
 */
#include "Palettes.h"

Palette CurrentPalette{};
Palette CustomPalette{};
bool ShadingOnlyMode = false;

namespace {

// The same value as white, so an entry set to white cannot be told from one never set.
constexpr COLORREF Unset = 0x00FFFFFF;

// Which HighContrastColors entry each palette index takes: pairs up to index 17, one each for 18
// to 20, then 21 and 22 share one and 23 has the last.
constexpr std::array<int, PaletteSize> HighContrastSource = {
    0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 10, 11, 12, 12, 13};

}  // namespace

// The order matters, because HighContrastSource refers to these by position: palette entries 21
// and 22 both take position 12, 0x00C0C0C0.
const std::array<COLORREF, 14> HighContrastColors = {
    0x00008000, 0x0000FF00, 0x00808000, 0x00FFFF00, 0x00008080, 0x0000FFFF, 0x00000080,
    0x000000FF, 0x00800080, 0x00FF00FF, 0x00FF0000, 0x00808080, 0x00C0C0C0, 0x00FFFFFF,
};

const Palette& HighContrastPalette() {
    static const Palette palette = [] {
        Palette p{};
        for (int i = 0; i < PaletteSize; ++i)
            p[static_cast<std::size_t>(i)] = HighContrastColors[static_cast<std::size_t>(
                HighContrastSource[static_cast<std::size_t>(i)])];
        return p;
    }();
    return palette;
}

const Palette& NaturalPalette() {
    // Greens near the sea, browns through the middle heights, greys and white on the summits.
    static const Palette palette = {
        0x00408000, 0x0060A000, 0x0080BF00, 0x00A0DF00, 0x00BFFF00, 0x00A0FF00,
        0x0080FF00, 0x0060FF00, 0x0040FF00, 0x0000FF00, 0x0000DF00, 0x0000BF00,
        0x0000A000, 0x00008000, 0x00008020, 0x00008040, 0x00008060, 0x00008080,
        0x00208080, 0x00408080, 0x00608080, 0x00808080, 0x00C0C0C0, 0x00FFFFFF,
    };
    return palette;
}

// ResetPalettes makes the high-contrast palette current, so the flags set here must select the
// same one.
void InitPalettes(PaletteSelection& selection) {
    ResetPalettes();
    selection.UseHighContrast = 1;
    selection.UseNatural = 0;
    selection.UseCustom = 0;
}

void ResetPalettes() {
    CurrentPalette = HighContrastPalette();
    CustomPalette.fill(Unset);
    ShadingOnlyMode = false;
}

// Custom copies the values as they are now; later edits to CustomPalette do not show in
// CurrentPalette until it is copied again.
void FillCurrentPalette(PaletteKind kind) {
    switch (kind) {
        case PaletteKind::HighContrast:
            CurrentPalette = HighContrastPalette();
            break;
        case PaletteKind::Natural:
            CurrentPalette = NaturalPalette();
            break;
        case PaletteKind::Custom:
            CurrentPalette = CustomPalette;
            break;
        case PaletteKind::ShadingOnly:
            break;
    }
}
