// Moving the focus area to a latitude and longitude, loading another sheet when it lies on one,
// and the two commands that ask for a place: Specify Lat/Long and Select City. Methods of the main
// window: they load maps and redraw its views.

#include "view/GoToLocation.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "DialogIds.h"
#include "dialogs/CityListDialog.h"
#include "dialogs/LatLongDialog.h"
#include "mainwin/MainWindow.h"
#include "mainwin/MapLoading.h"
#include "terrain/CityTable.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"
#include "win/Application.h"
#include "win/MessageBox.h"

namespace {

std::int16_t Trunc16(double value) {
    return static_cast<std::int16_t>(static_cast<int>(value));
}

}  // namespace

void TMainWindow::GoToLocation(float latitude, float longitude) {
    if (ChooseSheet(Trunc16(latitude), Trunc16(longitude), CandidateLatitude, CandidateLongitude,
                    Slots) == NoSheet) {
        CandidateLatitude = SheetLatitude;
        CandidateLongitude = SheetLongitude;
        return;
    }
    FocusColumn = GridOffsetOf(CandidateLongitude, longitude);
    FocusRow = GridOffsetOf(CandidateLatitude, latitude);
    const bool expanded = Expanded3D || ExpandedTopo;
    if (CandidateLatitude == SheetLatitude && CandidateLongitude == SheetLongitude) {
        Redraw(RedrawFocusFrame);
        UpdateFocusArea();
        if (!expanded) Redraw(RedrawFocusFrame);
        if (!ExpandedTopo) {
            Redraw(Redraw3DView);
        } else {
            if (CloseUpRow != 0 || CloseUpColumn != 0) Redraw(RedrawCellMarker);
            CloseUpRow = CellEndOf(FocusRow);
            CloseUpColumn = CellEndOf(FocusColumn);
            Redraw(RedrawCellMarker);
        }
        return;
    }
    CloseUpRow = CellEndOf(FocusRow);
    CloseUpColumn = CellEndOf(FocusColumn);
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

void TMainWindow::CmSpecifyLatLong(TMessage&) {
    std::snprintf(LatitudeText, sizeof LatitudeText, "%6.2f", static_cast<double>(FocusLatitude));
    std::snprintf(LongitudeText, sizeof LongitudeText, "%6.2f",
                  static_cast<double>(FocusLongitude));
    auto dialog = std::make_unique<TLatLongDialog>(this, dlg::latlong::Resource, LatitudeText);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    const auto latitude = static_cast<float>(ParseDecimal(LatitudeText));
    const auto longitude = static_cast<float>(ParseDecimal(LongitudeText));
    if (!InMapRange(latitude, longitude)) {
        MessageBox(HWindow, "Specified lat/long coordinates are out of map range.", "Error", MB_OK);
        return;
    }
    GoToLocation(latitude, longitude);
}

void TMainWindow::CmSelectCity(TMessage&) {
    selectedCity = -1;
    auto dialog = std::make_unique<TCityListDialog>(this, dlg::citylist::Resource);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    if (selectedCity < 0 || selectedCity >= cityCount) return;
    const CityRecord& city = CityTable[static_cast<std::size_t>(selectedCity)];
    GoToLocation(static_cast<float>(city.latitude / 100.0),
                 static_cast<float>(city.longitude / 100.0));
}
