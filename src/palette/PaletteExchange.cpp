#include "PaletteExchange.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

#include "fileio/OpenFile.h"
#include "view/DecimalText.h"

namespace {

constexpr double MetresPerFoot = 0.3048;
constexpr double FeetPerCode = 100.0;
constexpr int HighestLandCode = 251;
// The lowest code of each band: one code each to 1,000 feet, five to 5,000, ten to 9,000, then
// 9,100 to 11,000 feet and everything above.
constexpr std::array<int, PaletteSize + 1> FirstCode = {1,  2,  3,  4,   5,
                                                        6,  7,  8,  9,   10,
                                                        11, 16, 21, 26,  31,
                                                        36, 41, 46, 51,  61,
                                                        71, 81, 91, 111, HighestLandCode + 1};
// The gap written between one band's upper entry and the next band's lower one, so that gdaldem
// has nothing to blend across.
constexpr double EdgeGap = 0.01;

double MetresOfCodeEdge(double code) {
    return code * FeetPerCode * MetresPerFoot;
}

struct Entry {
    double metres;
    std::array<int, 3> rgb;
};

std::array<int, 3> Channels(COLORREF colour) {
    return {static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
            static_cast<int>((colour >> 16) & 0xFF)};
}

void AppendEntry(std::string& out, double metres, COLORREF colour, ReliefFormat format) {
    const auto [r, g, b] = Channels(colour);
    const char separator = format == ReliefFormat::Gdal ? ' ' : ':';
    out += FixedText(metres, 2) + " " + std::to_string(r) + separator + std::to_string(g) +
           separator + std::to_string(b) + "\n";
}

// The colour gdaldem gives a height: linear between the entries around it, the end entries'
// beyond them.
COLORREF ColourAt(const std::vector<Entry>& entries, double metres) {
    auto above = std::find_if(entries.begin(), entries.end(),
                              [metres](const Entry& e) { return e.metres >= metres; });
    std::array<int, 3> rgb{};
    if (above == entries.begin()) {
        rgb = above->rgb;
    } else if (above == entries.end()) {
        rgb = entries.back().rgb;
    } else {
        const Entry& below = *(above - 1);
        // Halved, so that entries near the ends of the double range do not overflow.
        const double span = above->metres / 2 - below.metres / 2;
        const double t =
            span > 0 ? std::clamp((metres / 2 - below.metres / 2) / span, 0.0, 1.0) : 1.0;
        for (int k = 0; k < 3; ++k)
            rgb[k] = static_cast<int>(below.rgb[k] + t * (above->rgb[k] - below.rgb[k]) + 0.5);
    }
    return static_cast<COLORREF>(rgb[0] | rgb[1] << 8 | rgb[2] << 16);
}

constexpr const char* NotAnEntry = "not \"elevation red green blue\"";

// The colour names gdaldem knows, with the channels it gives them.
struct NamedColour {
    std::string_view name;
    std::array<int, 3> rgb;
};
constexpr std::array<NamedColour, 16> NamedColours{{
    {"white", {255, 255, 255}},
    {"black", {0, 0, 0}},
    {"red", {255, 0, 0}},
    {"green", {0, 255, 0}},
    {"blue", {0, 0, 255}},
    {"yellow", {255, 255, 0}},
    {"magenta", {255, 0, 255}},
    {"cyan", {0, 255, 255}},
    {"aqua", {0, 191, 191}},
    {"grey", {191, 191, 191}},
    {"gray", {191, 191, 191}},
    {"orange", {255, 127, 0}},
    {"brown", {191, 127, 63}},
    {"purple", {127, 0, 255}},
    {"violet", {127, 0, 255}},
    {"indigo", {0, 127, 255}},
}};

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The fields of a line as gdaldem splits it: at spaces, tabs, commas and colons.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    for (const char c : line + ' ') {
        if (c == ' ' || c == '\t' || c == ',' || c == ':' || c == '\r' || c == '\n') {
            if (!field.empty()) fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return fields;
}

// The whole text as a number, the same under every locale.
std::optional<double> Number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<int> Channel(const std::string& text) {
    int value = -1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 0 || value > 255) return std::nullopt;
    return value;
}

// An entry's elevation: metres, or a percentage of the heights the palette's bands span (as
// gdaldem takes one of the heights of its raster). Otherwise the reason it is neither.
std::variant<double, std::string> Elevation(const std::string& field) {
    const bool percent = field.size() > 1 && field.back() == '%';
    const auto value = Number(percent ? field.substr(0, field.size() - 1) : field);
    if (!value) return std::string(NotAnEntry);
    // "inf" and "nan" read as numbers, but no colour can be placed at them.
    if (!std::isfinite(*value)) return std::string("the elevation is not a finite number");
    if (!percent) return *value;
    if (*value < 0 || *value > 100) return std::string("a percentage is from 0% to 100%");
    const double lowest = BandEdgesOf(0).lowerMetres;
    const double highest = BandEdgesOf(PaletteSize - 1).upperMetres;
    return lowest + *value / 100 * (highest - lowest);
}

// The colour of an entry's fields after its elevation: "red green blue [alpha]" or
// "name [alpha]", the name one of gdaldem's.
std::optional<std::array<int, 3>> Colour(const std::vector<std::string>& fields) {
    if (fields.size() == 2 || fields.size() == 3) {
        if (fields.size() == 3 && !Channel(fields[2])) return std::nullopt;
        for (const NamedColour& named : NamedColours)
            if (SameLetters(named.name, fields[1])) return named.rgb;
        return std::nullopt;
    }
    if (fields.size() != 4 && fields.size() != 5) return std::nullopt;
    std::array<int, 3> rgb{};
    for (std::size_t k = 0; k < 3; ++k) {
        const auto channel = Channel(fields[k + 1]);
        if (!channel) return std::nullopt;
        rgb[k] = *channel;
    }
    if (fields.size() == 5 && !Channel(fields[4])) return std::nullopt;
    return rgb;
}

// One entry of the fields given; the reason when they are none.
std::optional<std::string> ParseEntry(const std::vector<std::string>& fields,
                                      std::vector<Entry>& entries) {
    const auto elevation = Elevation(fields[0]);
    if (const auto* wrong = std::get_if<std::string>(&elevation)) return *wrong;
    const auto rgb = Colour(fields);
    if (!rgb) return NotAnEntry;
    entries.push_back({std::get<double>(elevation), *rgb});
    return std::nullopt;
}

// One line of gdaldem's text: blank, a comment, "nv ..." (no data, which has no band here), an
// entry, or in a GMT colour table ("# COLOR_MODEL = RGB") a slice of two entries or a
// background, foreground or no-data line. Otherwise the reason it is none of them.
std::optional<std::string> ParseLine(const std::string& line, bool& gmtTable,
                                     std::vector<Entry>& entries) {
    if (line.starts_with('#') && line.find("COLOR_MODEL") != std::string::npos) {
        if (line.find("COLOR_MODEL = RGB") == std::string::npos)
            return "only GMT colour tables of COLOR_MODEL = RGB are read";
        gmtTable = true;
    }
    const std::vector<std::string> fields = Fields(line);
    if (fields.empty() || fields[0][0] == '#' || fields[0][0] == '/') return std::nullopt;
    if (SameLetters(fields[0], "nv")) return std::nullopt;
    if (!gmtTable) return ParseEntry(fields, entries);
    if (fields.size() == 4 && (fields[0] == "B" || fields[0] == "F" || fields[0] == "N"))
        return std::nullopt;
    if (fields.size() != 8) return "not \"elevation red green blue elevation red green blue\"";
    if (auto wrong = ParseEntry({fields.begin(), fields.begin() + 4}, entries)) return wrong;
    return ParseEntry({fields.begin() + 4, fields.end()}, entries);
}

}  // namespace

BandEdges BandEdgesOf(int index) {
    const auto i = static_cast<std::size_t>(index);
    return {MetresOfCodeEdge(FirstCode[i] - 0.5), MetresOfCodeEdge(FirstCode[i + 1] - 0.5)};
}

std::string ReliefText(const Palette& palette, ReliefFormat format) {
    std::string out = format == ReliefFormat::Gdal
                          ? "# Orovia palette: elevation (m) red green blue\n"
                          : "# Orovia palette: elevation (m) red:green:blue\n";
    out += format == ReliefFormat::Gdal ? "nv 0 0 0 0\n" : "nv 0:0:0\n";
    for (int i = 0; i < PaletteSize; ++i) {
        const BandEdges edges = BandEdgesOf(i);
        const COLORREF colour = palette[static_cast<std::size_t>(i)];
        AppendEntry(out, edges.lowerMetres, colour, format);
        AppendEntry(out, edges.upperMetres - EdgeGap, colour, format);
    }
    return out;
}

fileio::Result<Palette> PaletteFromReliefText(const std::string& text) {
    std::vector<Entry> entries;
    std::istringstream lines(text);
    std::string line;
    bool gmtTable = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (const auto wrong = ParseLine(line, gmtTable, entries))
            return fileio::Failure{"line " + std::to_string(number) + ": " + *wrong + ": " + line};
    }
    if (entries.empty()) return fileio::Failure{"no colour entries"};
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.metres < b.metres; });
    Palette palette{};
    for (int i = 0; i < PaletteSize; ++i) {
        const BandEdges edges = BandEdgesOf(i);
        palette[static_cast<std::size_t>(i)] =
            ColourAt(entries, (edges.lowerMetres + edges.upperMetres) / 2.0);
    }
    return palette;
}

fileio::Result<Palette> ReadReliefTextFile(const std::string& path) {
    std::FILE* file = fileio::OpenForReading(path.c_str());
    if (!file) return fileio::Failure{"cannot open " + path};
    struct stat info {};
    const auto size = ::fstat(::fileno(file), &info) == 0
                          ? static_cast<std::uintmax_t>(info.st_size)
                          : std::uintmax_t{MaxReliefTextBytes};
    if (size > MaxReliefTextBytes) {
        std::fclose(file);
        return fileio::Failure{path + ": " + std::to_string(size) +
                               " bytes, more than a colour table holds (at most " +
                               std::to_string(MaxReliefTextBytes) + ")"};
    }
    // One byte more than the size, to see a file that grew meanwhile, and never past the limit.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    std::fclose(file);
    if (text.size() > size) return fileio::Failure{path + ": grew while it was read"};
    auto palette = PaletteFromReliefText(text);
    if (!palette.Ok()) return fileio::Failure{path + ": " + palette.Error()};
    return palette;
}
