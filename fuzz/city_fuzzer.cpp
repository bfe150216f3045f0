// Any city file fills the table without overrunning it: at most 270 records, the listed count
// one less than those read, every name terminated within its field and without trailing blanks.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzFile.h"
#include "terrain/CityTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResetCityTable();
    if (!ReadCityTable(FuzzInputFile(data, size))) __builtin_trap();
    const std::size_t whole = size / CityRecordBytes + (size % CityRecordBytes >= CityNameBytes);
    const std::size_t read = whole < CityTableSize ? whole : CityTableSize;
    if (cityCount != static_cast<std::int16_t>(read > 0 ? read - 1 : 0)) __builtin_trap();
    for (std::size_t i = 0; i < read; ++i) {
        const CityRecord& city = CityTable[i];
        const std::size_t length = strnlen(city.name, CityNameBytes);
        if (length >= CityNameBytes) __builtin_trap();
        if (length > 0 && city.name[length - 1] == ' ') __builtin_trap();
        (void)city.IsCity();
    }
    return 0;
}
