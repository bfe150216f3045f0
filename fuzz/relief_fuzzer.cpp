// Any text read as a colour-relief table gives a palette of plain colours or says why not.
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "palette/PaletteExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto palette = ReadReliefTextFile(FuzzInputFile(data, size));
    if (!palette.Ok()) {
        if (palette.Error().empty()) __builtin_trap();
        return 0;
    }
    for (const COLORREF colour : palette.Value())
        if ((colour & 0xFF000000u) != 0) __builtin_trap();
    return 0;
}
