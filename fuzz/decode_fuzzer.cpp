// Any bytes decode to a full sheet without reading or writing out of bounds.
#include <cstddef>
#include <cstdint>

#include "terrain/ElevationCode.h"
#include "terrain/MapFileDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto samples = DecodeMapFileBytes({data, size});
    if (samples.size() != static_cast<std::size_t>(GridSamples)) __builtin_trap();
    return 0;
}
