#pragma once
// Finding a place by part of its name, among the gazetteer's places and the city table's entries.
//
// Names are compared folded: letters in lower case, every run of other characters (blanks,
// commas, points) as one blank, so "bend, or" and "Bend OR" both find "Bend, OR". The best
// matches come first:
//   1. the typed text starts a word of the name ("whit" in "Mount Whitney") before text found
//      inside a word ("hit" in it);
//   2. then by kind: peaks, towns, lakes, parks, ranges, deserts, other places;
//   3. then the larger population, then the greater height;
//   4. then the name in alphabetical order.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "terrain/CityTable.h"
#include "terrain/Gazetteer.h"

struct FindablePlace {
    Place place;
    // The city table entry that is this place (Find Place then goes where Select City would), or
    // -1 for a place of the gazetteer alone.
    int cityIndex = -1;
    std::string folded;  // the name as compared
};

// Every place once: the gazetteer's, each joined with the city table entry of the same folded
// name within a tenth of a degree, then the table's entries the gazetteer lacks (a name with a
// comma as a town, another as a place).
std::vector<FindablePlace> FindablePlaces(const Gazetteer& gazetteer,
                                          std::span<const CityRecord> cities);

// The positions in `places` of those whose name holds the typed text, best first, at most `limit`.
// None for a text with no letters or digits.
std::vector<std::size_t> MatchPlaces(const std::vector<FindablePlace>& places,
                                     std::string_view typed, std::size_t limit);

std::string FoldName(std::string_view name);
