// Whole-file replacement: the old file or the new one, never a part, and nothing left behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDirectory.h"
#include "fileio/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::ptrdiff_t EntriesIn(const fs::path& dir) {
    return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
}

TEST(WriteFileAtomically, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDirectory dir;
    TempDirectory::Write("35115.dat", {'o', 'l', 'd', ' ', 'l', 'o', 'n', 'g', 'e', 'r'});
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(fileio::WriteFileAtomically("35115.dat", bytes).ok());
    EXPECT_EQ(Contents("35115.dat"), std::string("\x01\x02\x03"));
    EXPECT_EQ(EntriesIn("."), 1);
    EXPECT_EQ(fs::status("35115.dat").permissions() & fs::perms::others_read,
              fs::perms::others_read);
}

TEST(WriteFileAtomically, FailureNamesTheCauseAndKeepsTheOldFile) {
    TempDirectory dir;
    const fileio::Status missing =
        fileio::WriteFileAtomically("missing/35115.dat", std::vector<std::uint8_t>{1});
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("missing"), std::string::npos) << missing.error();

    // Renaming onto a directory fails after the temporary is written: it must be removed.
    fs::create_directory("taken.dat");
    TempDirectory::Write("taken.dat/keep", {'x'});
    EXPECT_FALSE(fileio::WriteFileAtomically("taken.dat", std::vector<std::uint8_t>{1}).ok());
    EXPECT_EQ(Contents("taken.dat/keep"), "x");
    EXPECT_EQ(EntriesIn("."), 1);
}

TEST(Result, CarriesAValueOrTheReason) {
    const fileio::Result<int> value = 7;
    ASSERT_TRUE(value.ok());
    EXPECT_EQ(value.value(), 7);
    const fileio::Result<int> failed = fileio::Failure{"no such file"};
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), "no such file");
    EXPECT_TRUE(fileio::Status{}.ok());
    EXPECT_EQ(fileio::Status{fileio::Failure{"disk full"}}.error(), "disk full");
}

}  // namespace
