#pragma once
// The named places of the region, read from "city.dat": 24-byte records of a 20-byte name (blank
// padded, a NUL ends it early), a latitude and a longitude in hundredths of a degree N and W
// (signed 16-bit, least significant byte first). A name with a comma is a city, any other a label.

#include <array>
#include <cstdint>
#include <span>

constexpr const char* CityFileName = "city.dat";
constexpr int CityTableSize = 270;
constexpr int CityNameBytes = 20;  // in the file
constexpr int CityRecordBytes = 24;

struct CityRecord {
    char name[CityNameBytes] = {};  // at most 19 characters and a NUL
    std::int16_t latitude = 0;      // hundredths of a degree N
    std::int16_t longitude = 0;     // hundredths of a degree W

    bool IsCity() const;  // the name holds a comma
};

// The program-wide table. Entries 0 to cityCount - 1 are used; the last whole record of the file
// is read but never listed or drawn. selectedCity is the index chosen in the City List, -1 for
// none.
// Program-wide state of the windows, named like the class library's fields.
// NOLINTBEGIN(readability-identifier-naming)
extern std::array<CityRecord, CityTableSize> CityTable;
// NOLINTEND(readability-identifier-naming)
extern std::int16_t cityCount;
extern std::int16_t selectedCity;

// The usable entries, 0 to cityCount - 1.
std::span<const CityRecord> UsableCityEntries();

// Reads `path` into the table from index 0 and sets cityCount. False when the file cannot be
// opened (cityCount is then 0). Reading stops at the first record whose 20 name bytes are not all
// there, or when the table is full; a record cut off inside its latitude or longitude keeps what
// those fields held before.
bool ReadCityTable(const char* path = CityFileName);

// An empty table and no selection, as at program start (tests).
void ResetCityTable();
