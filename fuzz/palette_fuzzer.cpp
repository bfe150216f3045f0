// Any palette file of at least 96 bytes replaces every entry with its first 96, byte for byte; a
// shorter one is refused and leaves every entry as it was.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "palette/PaletteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr COLORREF Before = 0x00A5A5A5;
    Palette palette;
    palette.fill(Before);
    const bool whole = size >= PaletteFileBytes;
    const PaletteReading expectedReading = whole ? PaletteReading::Read : PaletteReading::TooShort;
    if (ReadPaletteFile(FuzzInputFile(data, size), palette) != expectedReading) __builtin_trap();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const std::size_t at = 4 * i;
        const COLORREF expected =
            whole ? static_cast<COLORREF>(data[at] | data[at + 1] << 8 | data[at + 2] << 16 |
                                          static_cast<COLORREF>(data[at + 3]) << 24)
                  : Before;
        if (palette[i] != expected) __builtin_trap();
    }
    return 0;
}
