// Putting a palette into force and recolouring one legend swatch: the Palette menu's choices and
// the colour editor opened from the legend both end here.

#include "CommandIds.h"
#include "MainWindow.h"
#include "palette/ColorLegend.h"
#include "palette/Palettes.h"
#include "render/OverviewImage.h"
#include "render/PathOverlay.h"
#include "render/PerspectiveView.h"
#include "render/Readouts.h"
#include "render/ReliefShading.h"
#include "render/TopoView.h"
#include "win/messaging/Menu.h"
#include "win/widgets/Cursor.h"
#include "win/widgets/DeviceContext.h"

void TMainWindow::ApplyPalette(PaletteKind kind, std::int16_t band) {
    FillCurrentPalette(kind);
    const HDC dc = GetDC(HWindow);
    if (!ExpandedTopo) ShowStatus(dc, "loading", "new colors");
    const HCURSOR keptCursor = SetCursor(LoadCursor(HINSTANCE{}, IDC_WAIT));
    RebuildOverview(Overview.surface, band, ReliefShade(*this), Blend);
    if (!Expanded3D) {
        DrawTopoView(dc, *this, Overview.surface, HWindow);
        DrawPathOnMap(dc, *this, Path);
    }
    if (ExpandedTopo) DrawColorLegend(dc, ClientHeight);
    if (!ExpandedTopo) {
        ShowStatus(dc, " ", " ");
        if (ShowColors) DrapePathOn3DView(dc, *this, Path, Draw3DView(dc, *this));
    }
    ReleaseDC(HWindow, dc);
    SetCursor(keptCursor);
}

void TMainWindow::SetBandColor(std::int16_t index, COLORREF color) {
    if (index < 0 || index >= PaletteSize) return;
    CurrentPalette[static_cast<std::size_t>(index)] = color;
    CustomPalette[static_cast<std::size_t>(index)] = color;
    if (!UseCustom) {
        // The palette on screen, with the new colour, becomes the custom one.
        CustomPalette = CurrentPalette;
        UseHighContrast = 0;
        UseNatural = 0;
        UseCustom = 1;
        CheckMenuItem(MenuHandle, cmd::HighContrastPalette, MF_UNCHECKED);
        CheckMenuItem(MenuHandle, cmd::NaturalPalette, MF_UNCHECKED);
        CheckMenuItem(MenuHandle, cmd::CustomPalette, MF_CHECKED);
    }
    ApplyPalette(PaletteKind::Custom, index);
}
