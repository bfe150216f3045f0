// Any sheet, made by repeating the input, encodes to a file that decodes back to it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "terrain/ElevationCode.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/MapFileEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    std::vector<std::uint8_t> sheet(GridSamples);
    for (std::size_t i = 0; i < sheet.size(); ++i)
        sheet[i] = data[i % size];
    if (DecodeMapFileBytes(EncodeMapFile(sheet)) != sheet) __builtin_trap();
    return 0;
}
