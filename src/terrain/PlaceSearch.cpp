#include "terrain/PlaceSearch.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr double SamePlaceDegrees = 0.1;

char Folded(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return c;
    return ' ';
}

// 0 when the text starts a word of the name, 1 when it is only found inside words, 2 when not.
int MatchClass(std::string_view folded, std::string_view typed) {
    int best = 2;
    for (std::size_t at = folded.find(typed); at != std::string_view::npos;
         at = folded.find(typed, at + 1)) {
        if (at == 0 || folded[at - 1] == ' ') return 0;
        best = 1;
    }
    return best;
}

FindablePlace FromCityTable(const CityRecord& entry, int index) {
    FindablePlace made;
    made.place.name = entry.name;
    made.place.kind = entry.IsCity() ? PlaceKind::Town : PlaceKind::Place;
    made.place.latitude = entry.latitude / 100.0;
    made.place.longitude = entry.longitude / 100.0;
    made.cityIndex = index;
    made.folded = FoldName(made.place.name);
    return made;
}

bool SamePlace(const FindablePlace& known, const FindablePlace& entry) {
    return known.cityIndex < 0 && known.folded == entry.folded &&
           std::abs(known.place.latitude - entry.place.latitude) <= SamePlaceDegrees &&
           std::abs(known.place.longitude - entry.place.longitude) <= SamePlaceDegrees;
}

}  // namespace

std::string FoldName(std::string_view name) {
    std::string folded;
    for (const char c : name) {
        const char f = Folded(c);
        if (f == ' ' && (folded.empty() || folded.back() == ' ')) continue;
        folded.push_back(f);
    }
    if (!folded.empty() && folded.back() == ' ') folded.pop_back();
    return folded;
}

std::vector<FindablePlace> FindablePlaces(const Gazetteer& gazetteer,
                                          std::span<const CityRecord> cities) {
    std::vector<FindablePlace> places;
    places.reserve(gazetteer.places.size() + cities.size());
    for (const Place& place : gazetteer.places)
        places.push_back({place, -1, FoldName(place.name)});
    const std::size_t known = places.size();
    for (std::size_t i = 0; i < cities.size(); ++i) {
        FindablePlace entry = FromCityTable(cities[i], static_cast<int>(i));
        const auto end = places.begin() + static_cast<std::ptrdiff_t>(known);
        const auto same = std::find_if(places.begin(), end,
                                       [&](const FindablePlace& p) { return SamePlace(p, entry); });
        if (same != end)
            same->cityIndex = entry.cityIndex;
        else
            places.push_back(std::move(entry));
    }
    return places;
}

std::vector<std::size_t> MatchPlaces(const std::vector<FindablePlace>& places,
                                     std::string_view typed, std::size_t limit) {
    const std::string text = FoldName(typed);
    if (text.empty()) return {};
    std::vector<std::pair<int, std::size_t>> found;  // match class, position
    for (std::size_t i = 0; i < places.size(); ++i) {
        const int match = MatchClass(places[i].folded, text);
        if (match < 2) found.emplace_back(match, i);
    }
    const auto rank = [&](const std::pair<int, std::size_t>& f) {
        const Place& p = places[f.second].place;
        return std::make_tuple(f.first, p.kind, -p.population, -p.feet, std::string_view(p.name),
                               f.second);
    };
    std::sort(found.begin(), found.end(),
              [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    std::vector<std::size_t> best;
    for (std::size_t i = 0; i < found.size() && i < limit; ++i)
        best.push_back(found[i].second);
    return best;
}
