#include "NamedPlace.h"

#include <vector>

#include "terrain/CityTable.h"
#include "terrain/Gazetteer.h"
#include "terrain/PlaceSearch.h"
#include "view/CoordinateText.h"

fileio::Result<NamedPlace> FindNamedPlace(const std::string& name) {
    if (const TypedCoordinates typed = ReadCoordinates(name);
        typed.reading != CoordinateReading::NotCoordinates)
        return NamedPlace{name, typed.latitude, typed.longitude};
    ReadCityTable();  // a missing city file leaves the gazetteer alone
    const std::vector<FindablePlace> places = FindablePlaces(ReadGazetteer(), UsableCityEntries());
    const std::vector<std::size_t> best = MatchPlaces(places, name, 1);
    if (best.empty()) return fileio::Failure{"no place matches \"" + name + "\""};
    const FindablePlace& chosen = places[best.front()];
    if (chosen.cityIndex >= 0) {
        // Where Select City goes: the table's hundredths of a degree.
        const CityRecord& city = CityTable[static_cast<std::size_t>(chosen.cityIndex)];
        return NamedPlace{chosen.place.name, city.latitude / 100.0, city.longitude / 100.0};
    }
    return NamedPlace{chosen.place.name, chosen.place.latitude, chosen.place.longitude};
}
