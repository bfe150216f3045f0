#pragma once
// Custom palette files (".pal"): the 24 entries, index 0 first, 4 bytes each, the colour value
// least significant byte first (red, green, blue, then a byte the program's colours leave 0).
// 96 bytes, no header, read and written byte for byte.

#include <array>
#include <cstdint>

#include "Palettes.h"
#include "fileio/Result.h"

constexpr int PaletteFileBytes = PaletteSize * 4;

// What reading a palette file came to.
enum class PaletteReading {
    Read,        // the palette holds the file's 24 entries
    CannotOpen,  // nothing could be read
    TooShort,    // under 96 bytes: some entries would be left to no one's choosing
};

// Reads `path` into `palette`: the first 96 bytes replace the 24 entries, bytes after them are
// ignored. Unless the whole palette was read, the palette is left as it was.
PaletteReading ReadPaletteFile(const char* path, Palette& palette);

// A palette wholly from `path`, for the tools: a file that cannot be opened, or that is not
// exactly 96 bytes, is refused with the reason, rather than leaving entries of no one's choosing.
fileio::Result<Palette> ReadCompletePaletteFile(const char* path);

// The bytes of a palette file of `palette`.
std::array<std::uint8_t, PaletteFileBytes> PaletteFileBytesOf(const Palette& palette);

// Writes `palette` to `path`, replacing the file whole; a write that fails leaves the previous
// file as it was and says why.
fileio::Status WritePaletteFile(const char* path, const Palette& palette);
