#pragma once
// The 24 elevation colours of the program: the current palette every drawing uses, the user's
// custom palette beside it, the two built-in palettes, and which of the four choices is in force.

#include <array>
#include <cstdint>

#include "gdi/GdiTypes.h"

constexpr int PaletteSize = 24;
using Palette = std::array<COLORREF, PaletteSize>;

enum class PaletteKind { HighContrast, Natural, Custom, ShadingOnly };

// The main window's palette choice: at most one of these and ShadingOnlyMode is set.
struct PaletteSelection {
    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    std::int16_t UseHighContrast = 0;
    std::int16_t UseNatural = 0;
    std::int16_t UseCustom = 0;
    // NOLINTEND(readability-identifier-naming)
};

// Program-wide: what every drawing colours with, the user's own palette (white, 0x00FFFFFF, in
// every entry until set), and whether the shading-only colouring is on.
// Program-wide state of the windows, named like the class library's fields.
// NOLINTBEGIN(readability-identifier-naming)
extern Palette CurrentPalette;
extern Palette CustomPalette;
extern bool ShadingOnlyMode;
// NOLINTEND(readability-identifier-naming)

// The 14 colours the high-contrast palette is spread from, and the two built-in palettes.
extern const std::array<COLORREF, 14> HighContrastColors;
const Palette& HighContrastPalette();
const Palette& NaturalPalette();

// Start of a run: high-contrast current palette, an unset custom palette, the high-contrast
// choice selected, shading-only off.
void InitPalettes(PaletteSelection& selection);

// The program-wide part of that: the current, custom and shading-only state as a run starts.
void ResetPalettes();

// Sets CurrentPalette for a kind; ShadingOnly leaves it as it is.
void FillCurrentPalette(PaletteKind kind);
