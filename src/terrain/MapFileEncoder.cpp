#include "MapFileEncoder.h"

std::vector<std::uint8_t> EncodeMapFile(std::span<const std::uint8_t> samples) {
    (void)samples;
    return {};
}
