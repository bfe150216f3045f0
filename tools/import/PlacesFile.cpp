#include "import/PlacesFile.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orovia::import {

namespace {

using fileio::Failure;

constexpr std::size_t FieldCount = 5;

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    // getline yields nothing after a final comma, so the empty last field is added here.
    // "town,X,40,120," then counts five fields and fails on its height, not on the field count.
    if (!line.empty() && line.back() == ',') fields.emplace_back();
    return fields;
}

// A whole field that is a finite number, or a failure naming the field.
fileio::Result<double> Number(const std::string& text, const char* what) {
    char* end = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // reject a good number.
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    // Empty text needs its own test, because strtod then stops at the terminator just as it does
    // after a whole number. The finite test turns away "nan" and "inf", which strtod accepts.
    if (text.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(value))
        return Failure{std::string(what) + " \"" + text + "\" is not a number"};
    return value;
}

fileio::Result<Place> ParseLine(const std::string& line) {
    const std::vector<std::string> fields = Fields(line);
    if (fields.size() != FieldCount)
        return Failure{"expected 5 fields (kind,name,latitude,longitude,feet), found " +
                       std::to_string(fields.size())};
    Place place;
    if (fields[0] != "summit" && fields[0] != "town")
        return Failure{"the kind \"" + fields[0] + "\" is neither summit nor town"};
    place.summit = fields[0] == "summit";
    place.name = fields[1];
    const auto latitude = Number(fields[2], "the latitude");
    if (!latitude.Ok()) return Failure{latitude.Error()};
    const auto longitude = Number(fields[3], "the longitude");
    if (!longitude.Ok()) return Failure{longitude.Error()};
    const auto feet = Number(fields[4], "the height");
    if (!feet.Ok()) return Failure{feet.Error()};
    place.latitude = latitude.Value(), place.longitudeWest = longitude.Value();
    place.feet = feet.Value();
    if (place.latitude < 30 || place.latitude > 50 || place.longitudeWest < 105 ||
        place.longitudeWest > 125)
        return Failure{"the place lies outside the map files' area (30 to 50 N, 105 to 125 W)"};
    return place;
}

}  // namespace

fileio::Result<std::vector<Place>> ParsePlaces(const std::string& text, const std::string& path) {
    std::vector<Place> places;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#' || line.rfind("kind,", 0) == 0) continue;
        auto place = ParseLine(line);
        if (!place.Ok())
            return Failure{path + ": line " + std::to_string(number) + ": " + place.Error()};
        places.push_back(std::move(place.Value()));
    }
    return places;
}

fileio::Result<std::vector<Place>> ReadPlacesFile(const std::string& path) {
    std::error_code error;
    // The error_code overload reports trouble by returning false instead of throwing; a directory
    // fails here as well.
    if (!std::filesystem::is_regular_file(path, error)) return Failure{path + ": no such file"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return Failure{path + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return ParsePlaces(text.str(), path);
}

}  // namespace orovia::import
