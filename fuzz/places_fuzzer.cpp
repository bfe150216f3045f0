// Any gazetteer file gives places that keep the reader's rules, bounded in number, and a search
// over them stays within the places it was given; the same bytes typed as a position read as one
// only within the globe, and as on the map only within its range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzFile.h"
#include "terrain/Gazetteer.h"
#include "terrain/PlaceSearch.h"
#include "view/CoordinateText.h"
#include "view/GoToLocation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Gazetteer read = ReadGazetteer(FuzzInputFile(data, size));
    if (read.places.size() > GazetteerPlaceLimit) __builtin_trap();
    for (const Place& place : read.places) {
        if (place.name.empty() || place.name.size() > PlaceNameLimit) __builtin_trap();
        if (!(place.latitude >= -90.0 && place.latitude <= 90.0)) __builtin_trap();
        if (!(place.longitude >= -180.0 && place.longitude <= 180.0)) __builtin_trap();
        if (place.population < 0 || place.feet < 0) __builtin_trap();
    }
    const std::vector<FindablePlace> places = FindablePlaces(read, {});
    // The input's first bytes as the typed text.
    const std::string_view typed(reinterpret_cast<const char*>(data), size < 12 ? size : 12);
    for (const std::size_t found : MatchPlaces(places, typed, 100))
        if (found >= places.size()) __builtin_trap();
    const TypedCoordinates position =
        ReadCoordinates(std::string_view(reinterpret_cast<const char*>(data), size));
    if (position.reading != CoordinateReading::NotCoordinates &&
        !(std::abs(position.latitude) <= 90.0 && std::abs(position.longitude) <= 180.0))
        __builtin_trap();
    const bool onTheMap =
        InMapRange(static_cast<float>(position.latitude), static_cast<float>(position.longitude));
    if ((position.reading == CoordinateReading::OnTheMap) !=
        (onTheMap && position.reading != CoordinateReading::NotCoordinates))
        __builtin_trap();
    return 0;
}
