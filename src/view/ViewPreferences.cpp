#include "ViewPreferences.h"

#include <charconv>
#include <cstdint>
#include <span>

#include "fileio/AtomicFile.h"
#include "fileio/ReadWholeFile.h"

namespace {

constexpr std::size_t MaxFileBytes = 4096;  // a few short lines; anything larger is not ours

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

void ReadZoom(std::string_view value, ViewPreferences& preferences) {
    const auto zoom = ZoomNumber(value);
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
    }
}

}  // namespace

ViewPreferences ParseViewPreferences(std::string_view text) {
    ViewPreferences preferences;
    while (!text.empty()) {
        const auto end = text.find('\n');
        ReadLine(Trimmed(text.substr(0, end)), preferences);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return preferences;
}

std::string FormatViewPreferences(const ViewPreferences& preferences) {
    std::string text = "look " + std::string(DirectionName(preferences.look)) + "\nzoom " +
                       std::to_string(preferences.zoom) + "\n";
    if (preferences.hillshade) text += "hillshade on\n";
    if (preferences.contourFeet)
        text += "contours " + std::to_string(preferences.contourFeet) + "\n";
    return text;
}

ViewPreferences ReadViewPreferences(const char* path) {
    const auto text = fileio::ReadWholeFile(path, MaxFileBytes);
    return text.ok() ? ParseViewPreferences(text.value()) : ViewPreferences{};
}

fileio::Status WriteViewPreferences(const ViewPreferences& preferences, const char* path) {
    const std::string text = FormatViewPreferences(preferences);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    return fileio::WriteFileAtomically(path, std::span(bytes, text.size()));
}

fileio::Status KeepLook(ViewDirection look, const char* path) {
    return Kept(path, [look](ViewPreferences& kept) { kept.look = look; });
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

std::optional<int> ZoomNumber(std::string_view text) {
    int zoom = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), zoom);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return zoom;
}
