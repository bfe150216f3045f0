#pragma once
// The gazetteer "places.txt" beside the city table: the named places of the region that Find
// Place offers, one a line as six fields separated by tabs:
//
//     name  kind  latitude  longitude  population  feet
//
// the name (1 to 60 printable ASCII characters), the kind (peak, town, lake, park, range,
// desert or place), the latitude in degrees N and the longitude in degrees W (decimal, a point
// before the decimals), the population of a town (0 for the others) and the height in feet above
// the sea where known (else 0). Blank lines and lines that begin with '#' say nothing. The
// reader trusts nothing in the file: a line that breaks any of these rules is skipped and
// counted, and the file and the number of places are bounded.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr const char* GazetteerFileName = "places.txt";
constexpr std::size_t GazetteerFileLimit = 4 * 1024 * 1024;  // bytes; the bundled file is ~20 kB
constexpr std::size_t GazetteerPlaceLimit = 50000;
constexpr std::size_t PlaceNameLimit = 60;  // characters

// In the order Find Place offers them when they match equally well: the summits first, which a
// terrain view is most often asked for, then the towns, then the rest.
enum class PlaceKind : std::uint8_t { Peak, Town, Lake, Park, Range, Desert, Place };

struct Place {
    std::string name;
    PlaceKind kind = PlaceKind::Place;
    double latitude = 0.0;   // degrees N
    double longitude = 0.0;  // degrees W
    std::int32_t population = 0;
    std::int32_t feet = 0;  // 0: not known
};

struct Gazetteer {
    std::vector<Place> places;  // in file order
    std::size_t skippedLines = 0;
};

// The places the text holds.
Gazetteer ParseGazetteer(std::string_view text);

// The places of the file at `path`: none when it is missing, unreadable or larger than
// GazetteerFileLimit (Find Place then offers the city table alone).
Gazetteer ReadGazetteer(const std::string& path = GazetteerFileName);

// The kind's name as the file writes it.
std::string_view PlaceKindName(PlaceKind kind);
