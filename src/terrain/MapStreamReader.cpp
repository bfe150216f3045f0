#include "terrain/MapStreamReader.h"

#include "terrain/MapCodeDecoder.h"

static_assert(MapChunkBytes + mapcodes::MaxCodeBytes <= std::tuple_size_v<MapReadBuffer>);

namespace {

// Takes the missing following bytes of a code cut by the chunk's end into the look-ahead
// positions right after the chunk.
void ReadLookAhead(ByteSource& source, std::span<std::uint8_t> lookAhead) {
    for (std::uint8_t& byte : lookAhead) {
        byte = 0;
        source.Read(std::span<std::uint8_t>(&byte, 1));
    }
}

// Decodes the codes of one chunk of chunkBytes bytes at the start of buffer. False once the
// decoder is exhausted: nothing further in the stream could reach the grid.
bool DecodeChunk(ByteSource& source, MapCodeDecoder& decoder, MapReadBuffer& buffer,
                 std::size_t chunkBytes) {
    const std::span<std::uint8_t> chunk = std::span<std::uint8_t>(buffer).first(chunkBytes);
    const std::size_t pos = decoder.DecodeCodes(chunk);
    if (decoder.Exhausted()) return false;
    if (pos == chunkBytes) return true;
    // The chunk ends inside a code: it takes its following bytes from the stream, and the next
    // chunk starts after them.
    const auto codeBytes = static_cast<std::size_t>(decoder.CodeBytes(buffer[pos]));
    const std::size_t left = chunkBytes - pos;
    ReadLookAhead(source, std::span<std::uint8_t>(buffer).subspan(chunkBytes, codeBytes - left));
    decoder.Decode(std::span<const std::uint8_t>(buffer).subspan(pos, codeBytes));
    return !decoder.Exhausted();
}

}  // namespace

void DecodeMapStream(ByteSource& source, MapCodeDecoder& decoder, MapReadBuffer& buffer) {
    for (;;) {
        const std::size_t chunkBytes =
            source.Read(std::span<std::uint8_t>(buffer).first(MapChunkBytes));
        if (chunkBytes == 0 || !DecodeChunk(source, decoder, buffer, chunkBytes)) return;
    }
}
