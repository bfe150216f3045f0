#pragma once
// Reads a map file's byte stream in chunks and feeds its codes to a decoder.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

class MapCodeDecoder;

// Where a map file's bytes come from: a file on disk, or memory.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Fills the start of into with the next bytes; returns how many, 0 at the end.
    virtual std::size_t Read(std::span<std::uint8_t> into) = 0;
};

constexpr std::size_t MapChunkBytes = 12000;
// A chunk plus room for the following bytes of a code cut by the chunk's end.
using MapReadBuffer = std::array<std::uint8_t, 13000>;

// Decodes the codes of the stream in order, as one continuous run of bytes, until the stream
// ends or no further code can reach the grid; the rest of the stream is not read, so the time
// a file takes is bounded by the grid, not by the file's length. A code whose following bytes
// lie past a chunk takes them from the source one at a time; those the source no longer has
// read as 0.
void DecodeMapStream(ByteSource& source, MapCodeDecoder& decoder, MapReadBuffer& buffer);
