// Whole-file replacement: the old file or the new one, never a part, and nothing left behind.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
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

// A failure at any step of the replacement leaves the old file byte for byte, no temporary
// file, and a reason that names the system's error.
struct StepCase {
    const char* name;
    fileio::test::ReplaceStep step;
    int error;
};

class FailedStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FailedStep, LeavesTheOldFileAndNoTemporary) {
    TempDirectory dir;
    TempDirectory::Write("zelk.ini", {'o', 'l', 'd'});
    fileio::test::FailNextReplacement(GetParam().step, GetParam().error);
    const fileio::Status status =
        fileio::WriteFileAtomically("zelk.ini", std::vector<std::uint8_t>(5000, 7));
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find(std::strerror(GetParam().error)), std::string::npos)
        << status.error();
    EXPECT_EQ(Contents("zelk.ini"), "old");
    EXPECT_EQ(EntriesIn("."), 1);
    EXPECT_TRUE(fileio::WriteFileAtomically("zelk.ini", std::vector<std::uint8_t>{1}).ok())
        << "the failure was for one replacement only";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailedStep,
    ::testing::Values(StepCase{"DirectoryNotWritable", fileio::test::ReplaceStep::CreateTemporary,
                               EACCES},
                      StepCase{"DiskFull", fileio::test::ReplaceStep::Write, ENOSPC},
                      StepCase{"FlushFails", fileio::test::ReplaceStep::Flush, EIO},
                      StepCase{"RenameRefused", fileio::test::ReplaceStep::Rename, EPERM}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(WriteFileAtomically, ReadOnlyFileIsLeftAloneAndPermissionsAreKept) {
    TempDirectory dir;
    TempDirectory::Write("mine.pal", {'k', 'e', 'p', 't'});
    fs::permissions("mine.pal", fs::perms::owner_read | fs::perms::group_read);
    const fileio::Status refused =
        fileio::WriteFileAtomically("mine.pal", std::vector<std::uint8_t>{1});
    ASSERT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("read-only"), std::string::npos) << refused.error();
    EXPECT_EQ(Contents("mine.pal"), "kept");
    EXPECT_EQ(EntriesIn("."), 1);

    TempDirectory::Write("private.txt", {'x'});
    fs::permissions("private.txt", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(fileio::WriteFileAtomically("private.txt", std::vector<std::uint8_t>{1}).ok());
    EXPECT_EQ(fs::status("private.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write)
        << "a private file stays private";
}

// A real full disk: a file system of 64 KiB, when this machine lets the test make one.
TEST(WriteFileAtomically, FullFileSystemLeavesTheOldFile) {
    TempDirectory dir;
    fs::create_directory("tiny");
    if (std::system("mount -t tmpfs -o size=64k tmpfs tiny 2>/dev/null") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    TempDirectory::Write("tiny/36117.txt", std::vector<std::uint8_t>(1000, 'o'));
    const fileio::Status status =
        fileio::WriteFileAtomically("tiny/36117.txt", std::vector<std::uint8_t>(200000, 'n'));
    const std::string old = Contents("tiny/36117.txt");
    const auto entries = EntriesIn("tiny");
    EXPECT_EQ(std::system("umount tiny"), 0);
    ASSERT_FALSE(status.ok());
    EXPECT_NE(status.error().find(std::strerror(ENOSPC)), std::string::npos) << status.error();
    EXPECT_EQ(old, std::string(1000, 'o'));
    EXPECT_EQ(entries, 1);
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
