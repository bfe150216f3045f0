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
    } else if (name == "observer-height") {
        if (const auto metres = ObserverMetresNumber(value)) preferences.observerMetres = *metres;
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
    if (preferences.observerMetres != DefaultObserverMetres) {
        char number[32];
        const auto end = std::to_chars(number, number + sizeof number, preferences.observerMetres);
        text += "observer-height " + std::string(number, end.ptr) + "\n";
    }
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
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return zoom;
}
