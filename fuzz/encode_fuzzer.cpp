// Any sheet encodes to a file that decodes back to it. The input lies as it is on a band of rows
// that its first byte places, with sea around it: each input is its own samples, not a pattern
// repeated over the whole sheet, and a run costs a band's worth of work, not a sheet's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "terrain/ElevationCode.h"
#include "terrain/MapFileDecoder.h"
#include "terrain/MapFileEncoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::vector<std::uint8_t> sheet(GridSamples, SeaCode);
    const std::size_t first = std::size_t{data[0]} * GridRows / 256 * GridColumns;
    const std::size_t count = std::min(size - 1, sheet.size() - first);
    std::copy_n(data + 1, count, sheet.begin() + static_cast<std::ptrdiff_t>(first));
    if (DecodeMapFileBytes(EncodeMapFile(sheet)) != sheet) __builtin_trap();
    return 0;
}
