#include "PaletteFile.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "fileio/AtomicFile.h"
#include "fileio/OpenFile.h"

PaletteReading ReadPaletteFile(const char* path, Palette& palette) {
    std::FILE* file = fileio::OpenForReading(path);
    if (file == nullptr) return PaletteReading::CannotOpen;
    std::array<std::uint8_t, PaletteFileBytes> bytes{};
    const std::size_t read = std::fread(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    if (read < bytes.size()) return PaletteReading::TooShort;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        palette[i / 4] =
            static_cast<COLORREF>(bytes[i]) | static_cast<COLORREF>(bytes[i + 1]) << 8 |
            static_cast<COLORREF>(bytes[i + 2]) << 16 | static_cast<COLORREF>(bytes[i + 3]) << 24;
    }
    return PaletteReading::Read;
}

fileio::Result<Palette> ReadCompletePaletteFile(const char* path) {
    Palette palette{};
    if (ReadPaletteFile(path, palette) == PaletteReading::CannotOpen)
        return fileio::Failure{std::string("cannot open ") + path};
    std::error_code error;
    if (std::filesystem::file_size(path, error) != PaletteFileBytes || error)
        return fileio::Failure{std::string(path) + " is not a palette file of " +
                               std::to_string(PaletteFileBytes) + " bytes"};
    return palette;
}

std::array<std::uint8_t, PaletteFileBytes> PaletteFileBytesOf(const Palette& palette) {
    std::array<std::uint8_t, PaletteFileBytes> bytes{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        for (std::size_t b = 0; b < 4; ++b)
            bytes[4 * i + b] = static_cast<std::uint8_t>(palette[i] >> (8 * b));
    }
    return bytes;
}

fileio::Status WritePaletteFile(const char* path, const Palette& palette) {
    return fileio::WriteFileAtomically(path, PaletteFileBytesOf(palette));
}
