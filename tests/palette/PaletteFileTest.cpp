// Palette files: 96 bytes of little-endian colours, read whole or not at all (a longer file
// gives its first 96), written whole or not at all.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "TempDirectory.h"
#include "palette/PaletteFile.h"

namespace {

// Palettes are written to and read from files in a temporary directory, and the raw bytes are
// checked apart from the reader, so that a matching mistake in writer and reader cannot hide.
// Contents fetches those bytes, and Ramp gives a known palette that serves both as data to write
// and as the earlier state a read may have to preserve. Each test creates its TempDirectory before
// it touches a file.
std::vector<std::uint8_t> Contents(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Palette Ramp() {
    Palette palette{};
    // No channel carries into the next: the last factor is 24, which gives 0x00183048.
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = static_cast<COLORREF>(0x00010203 * (i + 1));
    return palette;
}

TEST(PaletteFile, WritesNinetySixBytesAndReadsThemBack) {
    TempDirectory directory;
    ASSERT_TRUE(WritePaletteFile("ramp.pal", Ramp()).Ok());
    const std::vector<std::uint8_t> bytes = Contents("ramp.pal");
    ASSERT_EQ(bytes.size(), 96u);
    // Entry 1 is 0x00020406: red 6, green 4, blue 2, then the high byte.
    EXPECT_EQ(bytes[4], 0x06);
    EXPECT_EQ(bytes[5], 0x04);
    EXPECT_EQ(bytes[6], 0x02);
    EXPECT_EQ(bytes[7], 0x00);
    Palette back{};
    ASSERT_EQ(ReadPaletteFile("ramp.pal", back), PaletteReading::Read);
    EXPECT_EQ(back, Ramp());
}

TEST(PaletteFile, HighBytesAreTakenAsTheyStand) {
    TempDirectory directory;
    std::vector<std::uint8_t> bytes(96, 0xFF);
    TempDirectory::Write("odd.pal", bytes);
    Palette palette{};
    ASSERT_EQ(ReadPaletteFile("odd.pal", palette), PaletteReading::Read);
    EXPECT_EQ(palette[0], 0xFFFFFFFFu);
}

struct LengthCase {
    const char* name;
    std::size_t bytes;
    PaletteReading reading;
};

class PaletteFileLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(PaletteFileLength, FillsThePaletteWholeOrLeavesIt) {
    TempDirectory directory;
    std::vector<std::uint8_t> bytes(GetParam().bytes, 0x11);
    TempDirectory::Write("sized.pal", bytes);
    Palette palette = Ramp();
    ASSERT_EQ(ReadPaletteFile("sized.pal", palette), GetParam().reading);
    const bool read = GetParam().reading == PaletteReading::Read;
    for (std::size_t i = 0; i < palette.size(); ++i)
        EXPECT_EQ(palette[i], read ? 0x11111111u : Ramp()[i]) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, PaletteFileLength,
    ::testing::Values(LengthCase{"Empty", 0, PaletteReading::TooShort},
                      LengthCase{"ThreeBytes", 3, PaletteReading::TooShort},
                      LengthCase{"ThirteenBytes", 13, PaletteReading::TooShort},
                      LengthCase{"OneEntryShort", 92, PaletteReading::TooShort},
                      LengthCase{"OneByteShort", 95, PaletteReading::TooShort},
                      LengthCase{"Exact", 96, PaletteReading::Read},
                      LengthCase{"LongerThanNeeded", 500, PaletteReading::Read}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PaletteFile, WhatCannotBeOpenedLeavesThePalette) {
    TempDirectory directory;
    std::filesystem::create_directory("folder.pal");
    Palette palette = Ramp();
    EXPECT_EQ(ReadPaletteFile("missing.pal", palette), PaletteReading::CannotOpen);
    EXPECT_EQ(ReadPaletteFile("folder.pal", palette), PaletteReading::CannotOpen);
    EXPECT_EQ(palette, Ramp());
}

TEST(PaletteFile, FailedWriteLeavesThePreviousFile) {
    TempDirectory directory;
    ASSERT_TRUE(WritePaletteFile("keep.pal", Ramp()).Ok());
    const auto before = Contents("keep.pal");
    EXPECT_FALSE(WritePaletteFile("no/such/folder/keep.pal", Palette{}).Ok());
    std::filesystem::create_directory("taken.pal");
    const fileio::Status onDirectory = WritePaletteFile("taken.pal", Palette{});
    EXPECT_FALSE(onDirectory.Ok());
    EXPECT_EQ(Contents("keep.pal"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file left behind";
}

}  // namespace
