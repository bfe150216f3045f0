// Menu commands that run a dialog: the focus width, the vertical exaggeration and About.

#include <algorithm>
#include <memory>

#include "CommandIds.h"
#include "DialogIds.h"
#include "MainWindow.h"
#include "dialogs/ScrollInputDialog.h"
#include "win/Application.h"
#include "win/Menu.h"

namespace {

// Two of these commands give a scroll dialog the limits and the address of a state field, and act
// on the field only after IDOK. The accepted value is clamped to the same limits before any
// drawing uses it, and then just the views that depend on it are redrawn.
constexpr std::int16_t MinFocusMiles = 30;
constexpr std::int16_t MaxFocusMiles = 300;
constexpr std::int16_t MinExaggeration = 1;
constexpr std::int16_t MaxExaggeration = 50;

}  // namespace

void TMainWindow::CmFocusDimensions(TMessage&) {
    auto dialog = std::make_unique<TScrollInputDialog>(this, "Set Focus Area",
                                                       "Focus area width, in miles:", MinFocusMiles,
                                                       MaxFocusMiles, &FocusWidthMiles);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    // A width of 500 becomes 300 and one of 10 becomes 30, so UpdateFocusArea works with a width
    // within the limits.
    FocusWidthMiles = std::clamp(FocusWidthMiles, MinFocusMiles, MaxFocusMiles);
    // The exclusive-or frame is drawn twice: once over the old area to erase it, and again after
    // UpdateFocusArea to show the new one. Leaving out either call would leave a stale frame or
    // none.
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
    // A multiplier set by hand ends automatic scaling; the flag and its check mark change together
    // so that the menu shows the true state.
    AutoScale = 0;
    CheckMenuItem(MenuHandle, cmd::AutoScale, MF_UNCHECKED);
    // The focus area has not changed, so its frame needs no redrawing.
    Redraw(Redraw3DView);
}

void TMainWindow::CmAbout(TMessage&) {
    GetModule()->ExecDialog(std::make_unique<TDialog>(this, dlg::about::Resource));
}
