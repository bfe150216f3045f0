// The Location menu: Select City and Specify Lat/Long, both going to the place asked for.

#include <cstdio>
#include <memory>

#include "DialogIds.h"
#include "MainWindow.h"
#include "dialogs/CityListDialog.h"
#include "dialogs/LatLongDialog.h"
#include "terrain/CityTable.h"
#include "view/DecimalText.h"
#include "view/GoToLocation.h"
#include "win/classlib/Application.h"
#include "win/classlib/MessageBox.h"

void TMainWindow::CmSelectCity(TMessage&) {
    selectedCity = -1;
    auto dialog = std::make_unique<TCityListDialog>(this, dlg::citylist::Resource);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    if (selectedCity < 0 || selectedCity >= cityCount) return;
    GoToCity(CityTable[static_cast<std::size_t>(selectedCity)]);
}

void TMainWindow::CmSpecifyLatLong(TMessage&) {
    std::snprintf(LatitudeText, sizeof LatitudeText, "%s",
                  FixedText(static_cast<double>(FocusLatitude), 2, 6).c_str());
    std::snprintf(LongitudeText, sizeof LongitudeText, "%s",
                  FixedText(static_cast<double>(FocusLongitude), 2, 6).c_str());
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
