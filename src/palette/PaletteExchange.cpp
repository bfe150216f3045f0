#include "PaletteExchange.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <vector>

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
    char line[80];
    if (format == ReliefFormat::Gdal)
        std::snprintf(line, sizeof line, "%.2f %d %d %d\n", metres, r, g, b);
    else
        std::snprintf(line, sizeof line, "%.2f %d:%d:%d\n", metres, r, g, b);
    out += line;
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
        const double span = above->metres - below.metres;
        const double t = span > 0 ? (metres - below.metres) / span : 1.0;
        for (int k = 0; k < 3; ++k)
            rgb[k] = static_cast<int>(below.rgb[k] + t * (above->rgb[k] - below.rgb[k]) + 0.5);
    }
    return static_cast<COLORREF>(rgb[0] | rgb[1] << 8 | rgb[2] << 16);
}

// One line of GDAL's text: false when it is neither blank, a comment, "nv ..." nor an entry.
bool ParseLine(const std::string& line, std::vector<Entry>& entries) {
    std::istringstream in(line);
    std::string first;
    if (!(in >> first) || first[0] == '#') return true;
    if (first == "nv") return true;
    Entry entry{};
    std::size_t used = 0;
    try {
        entry.metres = std::stod(first, &used);
    } catch (...) {
        return false;
    }
    if (used != first.size()) return false;
    for (int& channel : entry.rgb) {
        if (!(in >> channel) || channel < 0 || channel > 255) return false;
    }
    int alpha = 0;
    if (in >> alpha && (alpha < 0 || alpha > 255)) return false;
    std::string rest;
    if (in.clear(), in >> rest) return false;
    entries.push_back(entry);
    return true;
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
    for (int number = 1; std::getline(lines, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!ParseLine(line, entries))
            return fileio::Failure{"line " + std::to_string(number) +
                                   ": not \"elevation red green blue\": " + line};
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
