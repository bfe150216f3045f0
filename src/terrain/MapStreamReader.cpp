#include "terrain/MapStreamReader.h"

#include "terrain/MapCodeDecoder.h"

namespace {

// Takes the missing following bytes of a code cut by the chunk's end into the look-ahead
// positions right after the chunk.
void ReadLookAhead(ByteSource& source, std::span<std::uint8_t> lookAhead) {
    for (std::uint8_t& byte : lookAhead) {
        byte = 0;
        source.read(std::span<std::uint8_t>(&byte, 1));
    }
}

// Decodes the codes of one chunk of chunkBytes bytes at the start of buffer.
void DecodeChunk(ByteSource& source, MapCodeDecoder& decoder, MapReadBuffer& buffer,
                 std::size_t chunkBytes) {
    std::size_t pos = 0;
    while (pos < chunkBytes) {
        const std::size_t codeBytes =
            1 + static_cast<std::size_t>(mapcodes::FollowingBytes(decoder.familyOf(buffer[pos])));
        const std::size_t left = chunkBytes - pos;
        if (codeBytes > left) {
            // The chunk ends with this code; the next chunk starts after the bytes taken here.
            ReadLookAhead(source,
                          std::span<std::uint8_t>(buffer).subspan(chunkBytes, codeBytes - left));
            decoder.decode(std::span<const std::uint8_t>(buffer).subspan(pos, codeBytes));
            return;
        }
        decoder.decode(std::span<const std::uint8_t>(buffer).subspan(pos, codeBytes));
        pos += codeBytes;
    }
}

}  // namespace

static_assert(MapChunkBytes + mapcodes::MaxCodeBytes <= std::tuple_size_v<MapReadBuffer>);

void DecodeMapStream(ByteSource& source, MapCodeDecoder& decoder, MapReadBuffer& buffer) {
    for (;;) {
        const std::size_t chunkBytes =
            source.read(std::span<std::uint8_t>(buffer).first(MapChunkBytes));
        if (chunkBytes == 0) return;
        DecodeChunk(source, decoder, buffer, chunkBytes);
    }
}
