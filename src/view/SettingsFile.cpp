#include "SettingsFile.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "fileio/AtomicFile.h"
#include "fileio/OpenFile.h"

namespace {

constexpr std::int16_t MinFocusMiles = 30;
constexpr std::int16_t MaxFocusMiles = 300;
constexpr std::int16_t MinExaggeration = 1;
constexpr std::int16_t MaxExaggeration = 50;
constexpr std::int16_t LastColumn = 599;
constexpr std::int16_t LastRow = 299;

// The next 2-byte field, least significant byte first; a field the file does not hold whole
// keeps the value given.
void ReadField(std::FILE* file, std::int16_t& value) {
    unsigned char bytes[2];
    if (file != nullptr && std::fread(bytes, 1, 2, file) == 2)
        value = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

void ReadSettingsFile(ViewState& view, const char* path) {
    const ViewState defaults;
    view.SheetLatitude = defaults.SheetLatitude;
    view.SheetLongitude = defaults.SheetLongitude;
    view.FocusColumn = defaults.FocusColumn;
    view.FocusRow = defaults.FocusRow;
    view.FocusWidthMiles = defaults.FocusWidthMiles;
    view.Exaggeration = defaults.Exaggeration;

    std::FILE* file = fileio::OpenForReading(path);
    // Once a field is missing every later one is too: they all keep their defaults.
    for (std::int16_t* field : {&view.SheetLatitude, &view.SheetLongitude, &view.FocusColumn,
                                &view.FocusRow, &view.FocusWidthMiles, &view.Exaggeration})
        ReadField(file, *field);
    if (file != nullptr) std::fclose(file);

    view.FocusWidthMiles = std::clamp(view.FocusWidthMiles, MinFocusMiles, MaxFocusMiles);
    view.Exaggeration = std::clamp(view.Exaggeration, MinExaggeration, MaxExaggeration);
    // A centre far off the sheet would give the focus area the width of an absurd latitude,
    // wider than the grid (or negative): the focus area could not be pulled inside it.
    view.FocusColumn = std::clamp(view.FocusColumn, std::int16_t{0}, LastColumn);
    view.FocusRow = std::clamp(view.FocusRow, std::int16_t{0}, LastRow);
}

fileio::Status WriteSettingsFile(const ViewState& view, const char* path) {
    std::vector<std::uint8_t> bytes;
    for (const std::int16_t value : {view.SheetLatitude, view.SheetLongitude, view.FocusColumn,
                                     view.FocusRow, view.FocusWidthMiles, view.Exaggeration}) {
        const auto word = static_cast<std::uint16_t>(value);
        bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(word >> 8));
    }
    return fileio::WriteFileAtomically(path, bytes);
}
