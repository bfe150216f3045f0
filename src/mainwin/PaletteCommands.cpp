// The Palette menu: the three palettes, shading only, and loading and saving the custom palette.

#include <cstdio>
#include <memory>

#include "CommandIds.h"
#include "mainwin/MainWindow.h"
#include "palette/PaletteFile.h"
#include "palette/Palettes.h"
#include "win/classlib/Application.h"
#include "win/classlib/FileDialog.h"
#include "win/classlib/MessageBox.h"
#include "win/messaging/Menu.h"

// Makes one palette the current one. `choice` refers to one of the three Use flags; at most one is
// meant to be set, and none is while shading only is on.
void TMainWindow::ChoosePalette(std::int16_t& choice, PaletteKind kind, UINT command) {
    // Choosing the palette already in use does nothing, not even a redraw.
    if (choice) return;
    UseHighContrast = 0;
    UseNatural = 0;
    UseCustom = 0;
    // This must follow the clearing above, which also wipes the flag that `choice` refers to.
    choice = 1;
    for (const UINT item : {cmd::HighContrastPalette, cmd::NaturalPalette, cmd::CustomPalette})
        CheckMenuItem(MenuHandle, item, item == command ? MF_CHECKED : MF_UNCHECKED);
    // The colour legend and the mouse handling read this shared flag directly, so it has to be
    // cleared along with its menu mark.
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
    // With all three flags at 0, any palette chosen later gets past the early return in
    // ChoosePalette.
    UseHighContrast = 0;
    UseNatural = 0;
    UseCustom = 0;
    ShadingOnlyMode = true;
    for (const UINT item : {cmd::HighContrastPalette, cmd::NaturalPalette, cmd::CustomPalette})
        CheckMenuItem(MenuHandle, item, MF_UNCHECKED);
    CheckMenuItem(MenuHandle, cmd::ShadingOnly, MF_CHECKED);
    ApplyPalette(PaletteKind::ShadingOnly, -1);
}

namespace {

// Asks for a palette file; false when the user does not confirm one.
bool AskPaletteFile(TWindowsObject* window, char (&path)[MAXPATH]) {
    // The buffer carries the file pattern in and the chosen path out. Being a reference to an
    // array, `path` gives sizeof the full MAXPATH, not the size of a pointer.
    std::snprintf(path, sizeof path, "*.pal");
    auto dialog = std::make_unique<TFileDialog>(window, SD_FILEOPEN, path);
    return window->GetModule()->ExecDialog(std::move(dialog)) == IDOK;
}

}  // namespace

void TMainWindow::CmLoadCustomPalette(TMessage& msg) {
    char path[MAXPATH];
    if (!AskPaletteFile(this, path)) return;
    const PaletteReading reading = ReadPaletteFile(path, CustomPalette);
    if (reading != PaletteReading::Read) {
        char text[MAXPATH + 256];
        if (reading == PaletteReading::CannotOpen)
            std::snprintf(text, sizeof text, "Unable to open palette file %s", path);
        else
            std::snprintf(text, sizeof text,
                          "Unable to load palette file %s: it is too short to be one.\n\n"
                          "A palette file holds the 24 colors of the custom palette, 4 bytes "
                          "each (96 bytes in all), as Save Custom Palette writes them.",
                          path);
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
    if (!WritePaletteFile(path, CustomPalette).Ok()) {
        char text[MAXPATH + 64];
        std::snprintf(text, sizeof text, "Unable to create palette file %s.", path);
        MessageBox(HWindow, text, "Error", MB_OK);
    }
}
