// Any bytes decode into a grid at any slot shift; the first two bytes pick the shifts.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "terrain/ElevationGrid.h"
#include "terrain/MapCodeDecoder.h"
#include "terrain/MapStreamReader.h"

namespace {
// Hands out the input from memory without copying it, so the bytes must outlive the object.
class Bytes : public ByteSource {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Gives fewer bytes than asked for near the end of the input, and 0 once it is used up.
    std::size_t Read(std::span<std::uint8_t> into) override {
        std::size_t count = 0;
        for (; count < into.size() && offset_ < size_; ++count)
            into[count] = data_[offset_++];
        return count;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    // Made once and shared by the runs; nothing here clears it between inputs.
    static auto grid = std::make_unique<ElevationGrid>();
    // The signed remainder gives -7 to 7: 0xFF is -1 and stays -1, 0x0A gives 2.
    const int rowShift = static_cast<std::int8_t>(data[0]) % 8;
    const int columnShift = static_cast<std::int8_t>(data[1]) % 12;
    MapCodeDecoder decoder(*grid, rowShift, columnShift);
    MapReadBuffer buffer{};
    Bytes source(data + 2, size - 2);
    DecodeMapStream(source, decoder, buffer);
    return 0;
}
