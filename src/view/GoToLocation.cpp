// Moving the focus area to a latitude and longitude, loading another sheet when it lies on one,
// and the two commands that ask for a place: Specify Lat/Long and Select City. Handlers of the
// main window, built with it (they load maps and redraw its views).

#include "view/GoToLocation.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "DialogIds.h"
#include "dialogs/CityListDialog.h"
#include "dialogs/LatLongDialog.h"
#include "mainwin/MainWindow.h"
#include "terrain/CityTable.h"
#include "terrain/GridArithmetic.h"
#include "terrain/MapLoading.h"
#include "terrain/SheetChoice.h"
#include "view/FocusArea.h"
#include "win/Application.h"
#include "win/MessageBox.h"

namespace {}  // namespace

double ParseDecimal(const char* text) {
    // Only what a decimal number can hold: no hexadecimal, infinities or NaNs, which the C
    // library's conversion would also take.
    const char* p = text;
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-') ++p;
    bool digits = false;
    while (std::isdigit(static_cast<unsigned char>(*p)))
        ++p, digits = true;
    if (*p == '.') {
        ++p;
        while (std::isdigit(static_cast<unsigned char>(*p)))
            ++p, digits = true;
    }
    if (!digits) return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-') ++exponent;
        if (std::isdigit(static_cast<unsigned char>(*exponent))) {
            p = exponent;
            while (std::isdigit(static_cast<unsigned char>(*p)))
                ++p;
        }
    }
    const std::string number(start, p);
    return std::strtod(number.c_str(), nullptr);
}

bool InMapRange(float latitude, float longitude) {
    return latitude >= 30.0f && latitude <= 50.0f && longitude > 105.0f && longitude <= 125.0f;
}

std::int16_t GridOffsetOf(std::int16_t sheetEdge, float degrees) {
    return Truncate16((sheetEdge - static_cast<double>(degrees)) * CellsPerDegree);
}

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
