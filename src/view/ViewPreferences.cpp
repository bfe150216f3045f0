#include "ViewPreferences.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <span>

#include "DecimalText.h"
#include "fileio/AtomicFile.h"
#include "fileio/ReadWholeFile.h"

namespace {

constexpr std::size_t MaxFileBytes = 4096;  // a few short lines; anything larger is not ours

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Blank text must leave here: substr would throw if given npos as its start.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

void ReadZoom(std::string_view value, ViewPreferences& preferences) {
    const auto zoom = ZoomNumber(value);
    // A number out of range is ignored, not clamped: "zoom 9" leaves the value already held.
    if (zoom && *zoom >= MinZoom && *zoom <= MaxZoom) preferences.zoom = *zoom;
}

void ReadContours(std::string_view value, ViewPreferences& preferences) {
    const auto feet = ZoomNumber(value);
    if (feet && IsContourInterval(*feet)) preferences.contourFeet = *feet;
}

// Reads what the file keeps, lets `change` alter it and writes it back whole.
template <typename Change>
fileio::Status Kept(const char* path, Change change) {
    ViewPreferences kept = ReadViewPreferences(path);
    change(kept);
    return WriteViewPreferences(kept, path);
}

// A heading written by this program is a plain decimal number of degrees.
void ReadHeading(std::string_view value, ViewPreferences& preferences) {
    double degrees = 0.0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), degrees,
                                              std::chars_format::fixed);
    if (error != std::errc{} || end != value.data() + value.size()) return;
    if (!(degrees >= 0.0 && degrees < 360.0)) return;
    const ViewHeading heading = HeadingOf(degrees);
    preferences.look = heading.quarter;
    preferences.turn = heading.turn;
}

void ReadLine(std::string_view line, ViewPreferences& preferences) {
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return;
    const std::string_view name = line.substr(0, space);
    const std::string_view value = Trimmed(line.substr(space + 1));
    if (name == "look") {
        if (const auto direction = DirectionNamed(value)) preferences.look = *direction;
    } else if (name == "zoom") {
        ReadZoom(value, preferences);
    } else if (name == "hillshade") {
        if (value == "on") preferences.hillshade = true;
    } else if (name == "contours") {
        ReadContours(value, preferences);
    } else if (name == "heading") {
        ReadHeading(value, preferences);
    } else if (name == "observer-height") {
        if (const auto metres = ObserverMetresNumber(value)) preferences.observerMetres = *metres;
    }
}

}  // namespace

ViewPreferences ParseViewPreferences(std::string_view text) {
    ViewPreferences preferences;
    std::string_view headingLine;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // The heading, when there is one, holds over "look" wherever the two lines stand.
        if (line.starts_with("heading ")) {
            headingLine = line;
        } else {
            ReadLine(line, preferences);
        }
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    if (!headingLine.empty()) ReadLine(headingLine, preferences);
    return preferences;
}

std::string FormatViewPreferences(const ViewPreferences& preferences) {
    std::string text = "look " + std::string(DirectionName(preferences.look)) + "\nzoom " +
                       std::to_string(preferences.zoom) + "\n";
    if (preferences.turn > 0.0) {
        // Hundredths of a degree: finer than any turn the keys or a drag can tell apart.
        double heading =
            std::round(DegreesOf({preferences.look, preferences.turn}) * 100.0) / 100.0;
        if (heading >= 360.0) heading -= 360.0;
        text += "heading " + FixedText(heading, 2) + "\n";
    }
    if (preferences.hillshade) text += "hillshade on\n";
    if (preferences.contourFeet)
        text += "contours " + std::to_string(preferences.contourFeet) + "\n";
    if (preferences.observerMetres != DefaultObserverMetres) {
        char number[32];
        const auto end = std::to_chars(number, number + sizeof number, preferences.observerMetres);
        text += "observer-height " + std::string(number, end.ptr) + "\n";
    }
    return text;
}

ViewPreferences ReadViewPreferences(const char* path) {
    const auto text = fileio::ReadWholeFile(path, MaxFileBytes);
    return text.Ok() ? ParseViewPreferences(text.Value()) : ViewPreferences{};
}

fileio::Status WriteViewPreferences(const ViewPreferences& preferences, const char* path) {
    const std::string text = FormatViewPreferences(preferences);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return fileio::WriteFileAtomically(path, std::span(bytes, text.size()));
}

fileio::Status KeepLook(ViewDirection look, const char* path) {
    return KeepHeading({look, 0.0}, path);
}

fileio::Status KeepHeading(const ViewHeading& heading, const char* path) {
    return Kept(path, [heading](ViewPreferences& kept) {
        kept.look = heading.quarter;
        kept.turn = heading.turn;
    });
}

fileio::Status KeepZoom(int zoom, const char* path) {
    return Kept(path, [zoom](ViewPreferences& kept) { kept.zoom = zoom; });
}

fileio::Status KeepHillshade(bool on, const char* path) {
    return Kept(path, [on](ViewPreferences& kept) { kept.hillshade = on; });
}

fileio::Status KeepContourInterval(int feet, const char* path) {
    return Kept(path, [feet](ViewPreferences& kept) { kept.contourFeet = feet; });
}

bool IsContourInterval(int feet) {
    for (const int offered : ContourIntervals)
        if (feet == offered) return true;
    return false;
}

fileio::Status KeepObserverHeight(double metres, const char* path) {
    return Kept(path, [metres](ViewPreferences& kept) { kept.observerMetres = metres; });
}

std::optional<double> ObserverMetresNumber(std::string_view text) {
    std::string plain(Trimmed(text));
    if (const auto comma = plain.find(','); comma != std::string::npos) plain[comma] = '.';
    double metres = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, metres);
    if (plain.empty() || error != std::errc{} || stop != end || !(metres >= 0) ||
        metres > MaxObserverMetres)
        return std::nullopt;
    return metres;
}

std::optional<int> ZoomNumber(std::string_view text) {
    int zoom = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), zoom);
    // from_chars stops at the first character that is not part of the number, so "2x" yields 2
    // with end short of the text; comparing end rejects it. Empty text fails through error.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return zoom;
}
