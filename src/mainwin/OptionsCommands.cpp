// The Options menu: the focus width and the vertical exaggeration, asked for in a dialog, and the
// four options switched on and off with their check marks.

#include <algorithm>
#include <memory>

#include "CommandIds.h"
#include "DialogIds.h"
#include "MainWindow.h"
#include "dialogs/ScrollInputDialog.h"
#include "win/classlib/Application.h"
#include "win/messaging/Menu.h"

namespace {

// These limits serve twice: they are handed to the dialogs and applied again to the value that
// comes back.
constexpr std::int16_t MinFocusMiles = 30;
constexpr std::int16_t MaxFocusMiles = 300;
constexpr std::int16_t MinExaggeration = 1;
constexpr std::int16_t MaxExaggeration = 50;

}  // namespace

// The dialog gets the address of the field itself, so there is no separate result to copy.
// Anything but IDOK leaves without clamping or redrawing.
void TMainWindow::CmFocusDimensions(TMessage&) {
    auto dialog = std::make_unique<TScrollInputDialog>(this, "Set Focus Area",
                                                       "Focus area width, in miles:", MinFocusMiles,
                                                       MaxFocusMiles, &FocusWidthMiles);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    // A width of 500 would become 300 and one of 10 would become 30, so the focus area is computed
    // from a value in range.
    FocusWidthMiles = std::clamp(FocusWidthMiles, MinFocusMiles, MaxFocusMiles);
    // The frame is asked for on both sides of UpdateFocusArea, so the first pass works from the
    // area not yet recomputed and the second from the new one. Keep the three calls in this order.
    Redraw(RedrawFocusFrame);
    UpdateFocusArea();
    Redraw(RedrawFocusFrame);
    Redraw(Redraw3DView);
}

void TMainWindow::CmExaggerateVerticalScale(TMessage&) {
    auto dialog = std::make_unique<TScrollInputDialog>(this, "Set Elevation Scale",
                                                       "Elevation multiplier:", MinExaggeration,
                                                       MaxExaggeration, &Exaggeration);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    Exaggeration = std::clamp(Exaggeration, MinExaggeration, MaxExaggeration);
    // A multiplier set by hand replaces automatic scaling. Flag and check mark are set directly,
    // because ToggleOption would switch the option on if it were off.
    AutoScale = 0;
    CheckMenuItem(MenuHandle, cmd::AutoScale, MF_UNCHECKED);
    Redraw(Redraw3DView);
}

// Flips the caller's field through the reference and sets the menu mark to match, so the two can't
// drift apart. Whatever non-zero value the field held, it becomes 0.
void TMainWindow::ToggleOption(std::int16_t& option, UINT command) {
    option = option ? 0 : 1;
    CheckMenuItem(MenuHandle, command, option ? MF_CHECKED : MF_UNCHECKED);
}

void TMainWindow::CmAddColors(TMessage&) {
    ToggleOption(ShowColors, cmd::AddColors);
    if (!ExpandedTopo) Redraw(Redraw3DView);
}

void TMainWindow::CmShowCities(TMessage&) {
    ToggleOption(ShowCities, cmd::ShowCities);
    // In the main view only the 3D view is redrawn, although the topographic view shows there too.
    Redraw(ExpandedTopo ? RedrawTopoView : Redraw3DView);
}

void TMainWindow::CmAutoScale(TMessage&) {
    ToggleOption(AutoScale, cmd::AutoScale);
    // This needs no test of the display mode: DrawGroup draws nothing for this code while the
    // topographic view is expanded.
    Redraw(Redraw3DView);
}

void TMainWindow::CmLatLongMarkings(TMessage&) {
    ToggleOption(ShowMarkings, cmd::LatLongMarkings);
    Redraw(RedrawTopoView);
}
