// Find Place: the gazetteer and the city table searched by name, or a typed position, and the
// focus area moved there as Select City and Specify Lat/Long move it.

#include <memory>
#include <string>
#include <vector>

#include "DialogIds.h"
#include "MainWindow.h"
#include "dialogs/FindPlaceDialog.h"
#include "terrain/CityTable.h"
#include "terrain/Gazetteer.h"
#include "terrain/PlaceSearch.h"
#include "win/classlib/Application.h"
#include "win/classlib/MessageBox.h"

void TMainWindow::FindPlace() {
    // Read at each run, as the city table is at each map load, so a changed file counts at once.
    const std::vector<FindablePlace> places = FindablePlaces(ReadGazetteer(), UsableCityEntries());
    FoundPlace found;
    auto dialog = std::make_unique<TFindPlaceDialog>(this, dlg::findplace::Resource, places, found);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    switch (found.what) {
        case FoundPlace::What::Place: {
            const FindablePlace& chosen = places[found.place];
            if (chosen.cityIndex >= 0) {
                GoToCity(CityTable[static_cast<std::size_t>(chosen.cityIndex)]);
            } else {
                GoToLocation(static_cast<float>(chosen.place.latitude),
                             static_cast<float>(chosen.place.longitude));
            }
            return;
        }
        case FoundPlace::What::Position:
            if (found.position.reading != CoordinateReading::OnTheMap) {
                MessageBox(HWindow, "Specified lat/long coordinates are out of map range.", "Error",
                           MB_OK);
                return;
            }
            GoToLocation(static_cast<float>(found.position.latitude),
                         static_cast<float>(found.position.longitude));
            return;
        case FoundPlace::What::Nothing:
            if (found.typed.find_first_not_of(' ') == std::string::npos) return;
            MessageBox(HWindow, ("No place matches \"" + found.typed + "\".").c_str(), "Find Place",
                       MB_OK);
            return;
    }
}
