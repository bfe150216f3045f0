// Whole-file replacement: the old file or the new one, never a part, and nothing left behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ImportFixtures.h"
#include "import/AtomicFile.h"

namespace orovia::import::testing {
namespace {

namespace fs = std::filesystem;
using AtomicFileTest = ImportTest;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndLeavesNoTemporary) {
    const std::string path = WriteText("35115.dat", "old contents that are longer");
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_FALSE(WriteFileAtomically(path, bytes).has_value());
    EXPECT_EQ(Contents(path), std::string("\x01\x02\x03"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::others_read, fs::perms::others_read);
}

TEST_F(AtomicFileTest, FailureNamesTheCauseAndKeepsTheOldFile) {
    const auto error =
        WriteFileAtomically(PathOf("missing/35115.dat"), std::vector<std::uint8_t>{1});
    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find("missing"), std::string::npos);

    // Renaming onto a directory fails after the temporary is written: it must be removed.
    fs::create_directory(PathOf("taken.dat"));
    WriteText("taken.dat/keep", "x");
    EXPECT_TRUE(WriteFileAtomically(PathOf("taken.dat"), std::vector<std::uint8_t>{1}).has_value());
    EXPECT_EQ(Contents(PathOf("taken.dat/keep")), "x");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace orovia::import::testing
