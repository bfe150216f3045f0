#include "terrain/Gazetteer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

#include "fileio/ReadWholeFile.h"

namespace {

constexpr std::size_t FieldCount = 6;
constexpr std::int32_t PopulationLimit = 100'000'000;
constexpr std::int32_t FeetLimit = 30'000;

constexpr std::array<std::string_view, 7> KindNames{"peak",  "town",   "lake", "park",
                                                    "range", "desert", "place"};

std::optional<PlaceKind> KindNamed(std::string_view name) {
    for (std::size_t i = 0; i < KindNames.size(); ++i) {
        if (KindNames[i] == name) return static_cast<PlaceKind>(i);
    }
    return std::nullopt;
}

bool IsPrintableName(std::string_view name) {
    if (name.empty() || name.size() > PlaceNameLimit) return false;
    if (name.front() == ' ' || name.back() == ' ') return false;
    for (const char c : name) {
        if (c < ' ' || c > '~') return false;
    }
    return true;
}

// The whole field as a decimal number within [low, high].
std::optional<double> Decimal(std::string_view field, double low, double high) {
    double value = 0.0;
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, value, std::chars_format::fixed);
    if (field.empty() || error != std::errc() || end != last) return std::nullopt;
    if (!std::isfinite(value) || value < low || value > high) return std::nullopt;
    return value;
}

// The whole field as a whole number within [0, high].
std::optional<std::int32_t> Whole(std::string_view field, std::int32_t high) {
    std::int32_t value = 0;
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, value);
    if (field.empty() || error != std::errc() || end != last) return std::nullopt;
    if (value < 0 || value > high) return std::nullopt;
    return value;
}

// The line's place, or nothing when any field breaks the rules.
std::optional<Place> PlaceOfLine(std::string_view line) {
    std::array<std::string_view, FieldCount> fields;
    std::size_t count = 0;
    while (true) {
        const std::size_t tab = line.find('\t');
        if (count == FieldCount) return std::nullopt;  // more fields than a place has
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
    }
    if (count != FieldCount || !IsPrintableName(fields[0])) return std::nullopt;
    const auto kind = KindNamed(fields[1]);
    const auto latitude = Decimal(fields[2], -90.0, 90.0);
    const auto longitude = Decimal(fields[3], -180.0, 180.0);
    const auto population = Whole(fields[4], PopulationLimit);
    const auto feet = Whole(fields[5], FeetLimit);
    if (!kind || !latitude || !longitude || !population || !feet) return std::nullopt;
    return Place{std::string(fields[0]), *kind, *latitude, *longitude, *population, *feet};
}

}  // namespace

std::string_view PlaceKindName(PlaceKind kind) {
    return KindNames[static_cast<std::size_t>(kind)];
}

Gazetteer ParseGazetteer(std::string_view text) {
    Gazetteer gazetteer;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        auto place = PlaceOfLine(line);
        if (!place || gazetteer.places.size() >= GazetteerPlaceLimit) {
            ++gazetteer.skippedLines;
            continue;
        }
        gazetteer.places.push_back(std::move(*place));
    }
    return gazetteer;
}

Gazetteer ReadGazetteer(const std::string& path) {
    const fileio::Result<std::string> text = fileio::ReadWholeFile(path, GazetteerFileLimit);
    if (!text.Ok()) return {};
    return ParseGazetteer(text.Value());
}
