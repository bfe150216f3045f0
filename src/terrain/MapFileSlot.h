#pragma once
// One of the four map files that make up a sheet, and where its samples land in the grid.

#include <array>
#include <cstdint>

struct MapFileSlot {
    std::int16_t fileLatitude = 0;   // north edge of the file, degrees N; 0 = empty slot
    std::int16_t fileLongitude = 0;  // west edge of the file, degrees W; 0 = empty slot
    std::int16_t rowShift = 0;     // whole degrees from the file's north edge south to the sheet's
    std::int16_t columnShift = 0;  // whole degrees from the file's west edge east to the sheet's

    bool IsEmpty() const { return fileLatitude == 0 || fileLongitude == 0; }
    bool operator==(const MapFileSlot&) const = default;
};

using MapFileSlots = std::array<MapFileSlot, 4>;
