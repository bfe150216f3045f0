// Palette files: 96 bytes of little-endian colours, read leniently, written whole or not at all.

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
    ASSERT_TRUE(WritePaletteFile("ramp.pal", Ramp()).ok());
    const std::vector<std::uint8_t> bytes = Contents("ramp.pal");
    ASSERT_EQ(bytes.size(), 96u);
    // Entry 1 is 0x00020406: red 6, green 4, blue 2, then the high byte.
    EXPECT_EQ(bytes[4], 0x06);
    EXPECT_EQ(bytes[5], 0x04);
    EXPECT_EQ(bytes[6], 0x02);
    EXPECT_EQ(bytes[7], 0x00);
    Palette back{};
    ASSERT_TRUE(ReadPaletteFile("ramp.pal", back));
    EXPECT_EQ(back, Ramp());
}

TEST(PaletteFile, HighBytesAreTakenAsTheyStand) {
    TempDirectory directory;
    std::vector<std::uint8_t> bytes(96, 0xFF);
    TempDirectory::Write("odd.pal", bytes);
    Palette palette{};
    ASSERT_TRUE(ReadPaletteFile("odd.pal", palette));
    // The top byte is not masked off, although a plain RGB colour has zero there.
    EXPECT_EQ(palette[0], 0xFFFFFFFFu);
}

struct ShortCase {
    const char* name;
    std::size_t bytes;
    // The length divided by four, rounded down and capped at 24: 10 bytes hold two whole entries,
    // and the two bytes left over are dropped.
    std::size_t entriesReplaced;
};

class ShortPaletteFile : public ::testing::TestWithParam<ShortCase> {};

TEST_P(ShortPaletteFile, KeepsTheEntriesItDoesNotHoldWhole) {
    TempDirectory directory;
    std::vector<std::uint8_t> bytes(GetParam().bytes, 0x11);
    TempDirectory::Write("short.pal", bytes);
    Palette palette = Ramp();
    // Even an empty file counts as read. With 10 bytes, entry 2 keeps its earlier value
    // 0x00030609.
    ASSERT_TRUE(ReadPaletteFile("short.pal", palette));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const COLORREF expected = i < GetParam().entriesReplaced ? 0x11111111u : Ramp()[i];
        EXPECT_EQ(palette[i], expected) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortPaletteFile,
                         ::testing::Values(ShortCase{"Empty", 0, 0}, ShortCase{"ThreeBytes", 3, 0},
                                           ShortCase{"TenBytes", 10, 2},
                                           ShortCase{"LongerThanNeeded", 500, 24}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PaletteFile, WhatCannotBeOpenedLeavesThePalette) {
    TempDirectory directory;
    std::filesystem::create_directory("folder.pal");
    Palette palette = Ramp();
    EXPECT_FALSE(ReadPaletteFile("missing.pal", palette));
    EXPECT_FALSE(ReadPaletteFile("folder.pal", palette));
    // One comparison covers both failed reads, since they were given the same palette.
    EXPECT_EQ(palette, Ramp());
}

TEST(PaletteFile, FailedWriteLeavesThePreviousFile) {
    TempDirectory directory;
    ASSERT_TRUE(WritePaletteFile("keep.pal", Ramp()).ok());
    const auto before = Contents("keep.pal");
    // Two ways to fail: the target's folder does not exist, and below, the target's name belongs
    // to a directory.
    EXPECT_FALSE(WritePaletteFile("no/such/folder/keep.pal", Palette{}).ok());
    std::filesystem::create_directory("taken.pal");
    const fileio::Status onDirectory = WritePaletteFile("taken.pal", Palette{});
    EXPECT_FALSE(onDirectory.ok());
    EXPECT_EQ(Contents("keep.pal"), before);
    // The two entries are keep.pal and taken.pal; a leftover from either failed write would make
    // three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              2)
        << "no temporary file left behind";
}

}  // namespace
