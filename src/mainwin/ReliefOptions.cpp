// The relief of the topographic map: its hillshade and its contour lines, put into force and
// kept for the next start in the view preferences file.

#include "CommandIds.h"
#include "MainWindow.h"
#include "render/OverviewImage.h"
#include "render/PerspectiveView.h"
#include "render/ReliefShading.h"
#include "view/ViewPreferences.h"
#include "win/messaging/Menu.h"
#include "win/widgets/Cursor.h"

void TMainWindow::SetHillshade(bool on) {
    ShowHillshade = on ? 1 : 0;
    CheckMenuItem(MenuHandle, cmd::Hillshade, on ? MF_CHECKED : MF_UNCHECKED);
    const HCURSOR keptCursor = SetCursor(LoadCursor(HINSTANCE{}, IDC_WAIT));
    // The overview holds the map's colours, lit or not: painted again, then shown.
    RebuildOverview(Overview.surface, -1, ReliefShade(*this), Blend);
    SetCursor(keptCursor);
    Redraw(RedrawTopoView);
    if (ShowColors) Redraw(Redraw3DView);
    // Not kept is no reason to stop the user: the map shows the choice all the same.
    (void)KeepHillshade(on);
}

void TMainWindow::SetContourInterval(int feet) {
    ContourFeet = static_cast<std::int16_t>(IsContourInterval(feet) ? feet : 0);
    const HCURSOR keptCursor = SetCursor(LoadCursor(HINSTANCE{}, IDC_WAIT));
    Redraw(RedrawTopoView);
    SetCursor(keptCursor);
    (void)KeepContourInterval(ContourFeet);
}
