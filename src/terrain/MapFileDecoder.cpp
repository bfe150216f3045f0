#include "MapFileDecoder.h"

#include "ElevationCode.h"

void DecodeSheetFiles(const MapFileSlots& slots) {
    (void)slots;
}

std::vector<std::uint8_t> DecodeMapFileBytes(std::span<const std::uint8_t> bytes) {
    (void)bytes;
    return std::vector<std::uint8_t>(GridSamples, 0);
}
