// The Palette menu's choices, putting a palette into force, and the recolouring of one legend
// swatch. Handlers of the main window, built with it (they redraw its views).

#include <cstdio>
#include <memory>

#include "CommandIds.h"
#include "mainwin/MainWindow.h"
#include "palette/ColorLegend.h"
#include "palette/PaletteFile.h"
#include "palette/Palettes.h"
#include "render/PerspectiveView.h"
#include "render/Readouts.h"
#include "render/TopoView.h"
#include "win/Application.h"
#include "win/Cursor.h"
#include "win/DeviceContext.h"
#include "win/FileDialog.h"
#include "win/Menu.h"
#include "win/MessageBox.h"

void TMainWindow::ChoosePalette(std::int16_t& choice, PaletteKind kind, UINT command) {
    if (choice) return;
    UseHighContrast = 0;
    UseNatural = 0;
    UseCustom = 0;
    choice = 1;
    for (const UINT item : {cmd::HighContrastPalette, cmd::NaturalPalette, cmd::CustomPalette})
        CheckMenuItem(MenuHandle, item, item == command ? MF_CHECKED : MF_UNCHECKED);
    ShadingOnlyMode = false;
    CheckMenuItem(MenuHandle, cmd::ShadingOnly, MF_UNCHECKED);
    ApplyPalette(kind, -1);
}

void TMainWindow::CmHighContrastPalette(TMessage&) {
    ChoosePalette(UseHighContrast, PaletteKind::HighContrast, cmd::HighContrastPalette);
}

void TMainWindow::CmNaturalPalette(TMessage&) {
    ChoosePalette(UseNatural, PaletteKind::Natural, cmd::NaturalPalette);
}

void TMainWindow::CmCustomPalette(TMessage&) {
    ChoosePalette(UseCustom, PaletteKind::Custom, cmd::CustomPalette);
}

void TMainWindow::CmShadingOnly(TMessage&) {
    if (ShadingOnlyMode) return;
    UseHighContrast = 0;
    UseNatural = 0;
    UseCustom = 0;
    ShadingOnlyMode = true;
    for (const UINT item : {cmd::HighContrastPalette, cmd::NaturalPalette, cmd::CustomPalette})
        CheckMenuItem(MenuHandle, item, MF_UNCHECKED);
    CheckMenuItem(MenuHandle, cmd::ShadingOnly, MF_CHECKED);
    ApplyPalette(PaletteKind::ShadingOnly, -1);
}

void TMainWindow::ApplyPalette(PaletteKind kind, std::int16_t band) {
    FillCurrentPalette(kind);
    const HDC dc = GetDC(HWindow);
    if (!ExpandedTopo) ShowStatus(dc, "loading", "new colors");
    const HCURSOR keptCursor = SetCursor(LoadCursor(HINSTANCE{}, IDC_WAIT));
    RebuildOverview(Overview.surface, band);
    if (!Expanded3D) DrawTopoView(dc, *this, Overview.surface, HWindow);
    if (ExpandedTopo) DrawColorLegend(dc, ClientHeight);
    if (!ExpandedTopo) {
        ShowStatus(dc, " ", " ");
        if (ShowColors) Draw3DView(dc, *this);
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

namespace {

// Asks for a palette file; false when the user does not confirm one.
bool AskPaletteFile(TWindowsObject* window, char (&path)[MAXPATH]) {
    std::snprintf(path, sizeof path, "*.pal");
    auto dialog = std::make_unique<TFileDialog>(window, SD_FILEOPEN, path);
    return window->GetModule()->ExecDialog(std::move(dialog)) == IDOK;
}

}  // namespace

void TMainWindow::CmLoadCustomPalette(TMessage& msg) {
    char path[MAXPATH];
    if (!AskPaletteFile(this, path)) return;
    if (!ReadPaletteFile(path, CustomPalette)) {
        char text[MAXPATH + 64];
        std::snprintf(text, sizeof text, "Unable to open palette file %s", path);
        MessageBox(HWindow, text, "Error", MB_OK);
        return;
    }
    if (!UseCustom)
        CmCustomPalette(msg);
    else
        ApplyPalette(PaletteKind::Custom, -1);
}

void TMainWindow::CmSaveCustomPalette(TMessage&) {
    char path[MAXPATH];
    if (!AskPaletteFile(this, path)) return;
    // Written whole or not at all: a file that was there stays as it was when this fails.
    if (!WritePaletteFile(path, CustomPalette).ok()) {
        char text[MAXPATH + 64];
        std::snprintf(text, sizeof text, "Unable to create palette file %s.", path);
        MessageBox(HWindow, text, "Error", MB_OK);
    }
}
