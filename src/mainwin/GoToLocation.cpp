// Moving the focus area to a latitude and longitude, loading another sheet when it lies on one. A
// method of the main window: it loads maps and redraws its views.

#include "view/GoToLocation.h"

#include "mainwin/MainWindow.h"
#include "mainwin/MapLoading.h"
#include "terrain/CityTable.h"
#include "terrain/GridArithmetic.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"

// Moves the focus to a place in degrees north and west. ChooseSheet first proposes a candidate
// sheet; with NoSheet the candidate goes back to the loaded sheet and the focus stays as it was.
// Otherwise the focus is set within the candidate, and either the views are redrawn on the same
// sheet or the other sheet is loaded before the focus area is worked out.
void TMainWindow::GoToLocation(float latitude, float longitude) {
    if (ChooseSheet(Truncate16(latitude), Truncate16(longitude), CandidateLatitude,
                    CandidateLongitude, Slots) == NoSheet) {
        CandidateLatitude = SheetLatitude;
        CandidateLongitude = SheetLongitude;
        return;
    }
    FocusColumn = GridOffsetOf(CandidateLongitude, longitude);
    FocusRow = GridOffsetOf(CandidateLatitude, latitude);
    const bool expanded = Expanded3D || ExpandedTopo;
    if (CandidateLatitude == SheetLatitude && CandidateLongitude == SheetLongitude) {
        // The frame is drawn by exclusive-or, so this first drawing erases it and must come before
        // UpdateFocusArea changes the area.
        Redraw(RedrawFocusFrame);
        UpdateFocusArea();
        if (!expanded) Redraw(RedrawFocusFrame);
        if (!ExpandedTopo) {
            Redraw(Redraw3DView);
        } else {
            // The old marker is erased while CloseUpRow and CloseUpColumn still hold its cell;
            // after the assignments below, the same call draws the new one.
            if (CloseUpRow != 0 || CloseUpColumn != 0) Redraw(RedrawCellMarker);
            CloseUpRow = CellEndOf(FocusRow);
            CloseUpColumn = CellEndOf(FocusColumn);
            Redraw(RedrawCellMarker);
        }
        return;
    }
    CloseUpRow = CellEndOf(FocusRow);
    CloseUpColumn = CellEndOf(FocusColumn);
    // From here candidate and sheet are equal, so the locator map drawn by RedrawPanels shows one
    // solid frame and no dotted one.
    SheetLatitude = CandidateLatitude;
    SheetLongitude = CandidateLongitude;
    if (!expanded) Redraw(RedrawPanels);
    LoadMap(false, *this, HWindow, Overview.surface);
    UpdateFocusArea();
    if (ExpandedTopo) {
        Redraw(RedrawTopoView);
    } else {
        if (!Expanded3D) Redraw(RedrawTopoView);
        Redraw(Redraw3DView);
    }
}

void TMainWindow::GoToCity(const CityRecord& city) {
    GoToLocation(static_cast<float>(city.latitude / 100.0),
                 static_cast<float>(city.longitude / 100.0));
}
