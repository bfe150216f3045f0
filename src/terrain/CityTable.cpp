#include "CityTable.h"

#include <algorithm>
#include <cstdio>

#include <cstring>
#include "fileio/OpenFile.h"

std::array<CityRecord, CityTableSize> CityTable{};
std::int16_t cityCount = 0;
std::int16_t selectedCity = -1;

namespace {

// The name field up to its first NUL, at most 19 characters, without trailing blanks.
void TakeName(const unsigned char (&field)[CityNameBytes], char (&name)[CityNameBytes]) {
    std::size_t length = 0;
    while (length < CityNameBytes - 1 && field[length] != 0)
        ++length;
    while (length > 0 && field[length - 1] == ' ')
        --length;
    std::memcpy(name, field, length);
    std::memset(name + length, 0, CityNameBytes - length);
}

// A 2-byte field, least significant byte first; a field the file does not hold whole keeps its
// old value.
void ReadField(std::FILE* file, std::int16_t& value) {
    unsigned char bytes[2];
    if (std::fread(bytes, 1, 2, file) == 2)
        value = static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

bool CityRecord::IsCity() const {
    return std::memchr(name, ',', std::strlen(name)) != nullptr;
}

bool ReadCityTable(const char* path) {
    std::FILE* file = fileio::OpenForReading(path);
    if (file == nullptr) {
        cityCount = 0;
        return false;
    }
    int k = 0;
    unsigned char field[CityNameBytes];
    while (k < CityTableSize && std::fread(field, 1, CityNameBytes, file) == CityNameBytes) {
        CityRecord& entry = CityTable[static_cast<std::size_t>(k)];
        TakeName(field, entry.name);
        ReadField(file, entry.latitude);
        ReadField(file, entry.longitude);
        ++k;
    }
    std::fclose(file);
    cityCount = static_cast<std::int16_t>(k > 0 ? k - 1 : 0);
    return true;
}

std::span<const CityRecord> UsableCityEntries() {
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(cityCount, 0));
    return std::span(CityTable.data(), std::min<std::size_t>(count, CityTable.size()));
}

void ResetCityTable() {
    CityTable.fill(CityRecord{});
    cityCount = 0;
    selectedCity = -1;
}
