#include "PaletteExchange.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <sstream>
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

// One line of GDAL's text: blank, a comment, "nv ..." or an entry, which joins `entries`.
// Otherwise the reason it is none of them.
std::optional<std::string> ParseLine(const std::string& line, std::vector<Entry>& entries) {
    std::istringstream in(line);
    std::string first;
    if (!(in >> first) || first[0] == '#') return std::nullopt;
    if (first == "nv") return std::nullopt;
    Entry entry{};
    std::size_t used = 0;
    try {
        entry.metres = std::stod(first, &used);
    } catch (...) {
        return NotAnEntry;
    }
    if (used != first.size()) return NotAnEntry;
    // "inf" and "nan" read as numbers, but no colour can be placed at them.
    if (!std::isfinite(entry.metres)) return "the elevation is not a finite number";
    for (int& channel : entry.rgb) {
        if (!(in >> channel) || channel < 0 || channel > 255) return NotAnEntry;
    }
    int alpha = 0;
    if (in >> alpha && (alpha < 0 || alpha > 255)) return NotAnEntry;
    std::string rest;
    if (in.clear(), in >> rest) return NotAnEntry;
    entries.push_back(entry);
    return std::nullopt;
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
        if (const auto wrong = ParseLine(line, entries))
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
    if (!palette.ok()) return fileio::Failure{path + ": " + palette.error()};
    return palette;
}
