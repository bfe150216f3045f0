// Whole-file replacement: the old file or the new one, never a part, and nothing left behind.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "TempDirectory.h"
#include "fileio/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string, so comparing with known bytes also shows
// that the file is there.
std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts direct entries only, hidden ones included, so a leftover temporary with a leading dot
// raises the count.
std::ptrdiff_t EntriesIn(const fs::path& dir) {
    return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
}

TEST(WriteFileAtomically, ReplacesTheWholeFileAndLeavesNoTemporary) {
    TempDirectory dir;
    TempDirectory::Write("35115.dat", {'o', 'l', 'd', ' ', 'l', 'o', 'n', 'g', 'e', 'r'});
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_TRUE(fileio::WriteFileAtomically("35115.dat", bytes).Ok());
    EXPECT_EQ(Contents("35115.dat"), std::string("\x01\x02\x03"));
    EXPECT_EQ(EntriesIn("."), 1);
    EXPECT_EQ(fs::status("35115.dat").permissions() & fs::perms::others_read,
              fs::perms::others_read);
}

TEST(WriteFileAtomically, FailureNamesTheCauseAndKeepsTheOldFile) {
    TempDirectory dir;
    const fileio::Status missing =
        fileio::WriteFileAtomically("missing/35115.dat", std::vector<std::uint8_t>{1});
    ASSERT_FALSE(missing.Ok());
    EXPECT_NE(missing.Error().find("missing"), std::string::npos) << missing.Error();

    // Renaming onto a directory fails after the temporary is written: it must be removed.
    fs::create_directory("taken.dat");
    TempDirectory::Write("taken.dat/keep", {'x'});
    EXPECT_FALSE(fileio::WriteFileAtomically("taken.dat", std::vector<std::uint8_t>{1}).Ok());
    EXPECT_EQ(Contents("taken.dat/keep"), "x");
    EXPECT_EQ(EntriesIn("."), 1);
}

// A failure at any step of the replacement leaves the old file byte for byte, no temporary
// file, and a reason that names the system's error.
struct StepCase {
    const char* name;
    fileio::test::ReplaceStep step;
    // An errno value. The test looks for its strerror text in the reported reason.
    int error;
};

class FailedStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FailedStep, LeavesTheOldFileAndNoTemporary) {
    TempDirectory dir;
    TempDirectory::Write("zelk.ini", {'o', 'l', 'd'});
    fileio::test::FailNextReplacement(GetParam().step, GetParam().error);
    const fileio::Status status =
        fileio::WriteFileAtomically("zelk.ini", std::vector<std::uint8_t>(5000, 7));
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Error().find(std::strerror(GetParam().error)), std::string::npos)
        << status.Error();
    EXPECT_EQ(Contents("zelk.ini"), "old");
    EXPECT_EQ(EntriesIn("."), 1);
    EXPECT_TRUE(fileio::WriteFileAtomically("zelk.ini", std::vector<std::uint8_t>{1}).Ok())
        << "the failure was for one replacement only";
}

// One case for each stage from creating the temporary to renaming it. The lambda turns the case
// name into the test name, so names must be unique and use only letters, digits and underscores.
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
    ASSERT_FALSE(refused.Ok());
    EXPECT_NE(refused.Error().find("read-only"), std::string::npos) << refused.Error();
    EXPECT_EQ(Contents("mine.pal"), "kept");
    EXPECT_EQ(EntriesIn("."), 1);

    TempDirectory::Write("private.txt", {'x'});
    fs::permissions("private.txt", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(fileio::WriteFileAtomically("private.txt", std::vector<std::uint8_t>{1}).Ok());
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
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Error().find(std::strerror(ENOSPC)), std::string::npos) << status.Error();
    EXPECT_EQ(old, std::string(1000, 'o'));
    EXPECT_EQ(entries, 1);
}

// What stands at the path decides what is replaced: only a regular file, reached directly or
// through a link. Anything else is refused and left exactly as it was.
struct RefusedCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*make)();          // makes "out.png" in the current directory
    const char* reasonPart;  // what the refusal says stands there
};

class RefusedTarget : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedTarget, IsLeftAsItWasWithAClearReason) {
    TempDirectory dir;
    GetParam().make();
    const auto before = fs::symlink_status("out.png").type();
    const fileio::Status status =
        fileio::WriteFileAtomically("out.png", std::vector<std::uint8_t>{1, 2});
    ASSERT_FALSE(status.Ok());
    EXPECT_NE(status.Error().find(GetParam().reasonPart), std::string::npos) << status.Error();
    EXPECT_EQ(fs::symlink_status("out.png").type(), before);
    EXPECT_EQ(EntriesIn("."), 1) << "no temporary left";
}

// The links show that the decision rests on what they lead to, and the device case expects the
// target's path in the reason. An ASSERT inside a make lambda only leaves the lambda; the test
// body carries on.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedTarget,
    ::testing::Values(
        RefusedCase{"Pipe", [] { ASSERT_EQ(::mkfifo("out.png", 0644), 0); }, "a pipe"},
        RefusedCase{"Directory", [] { fs::create_directory("out.png"); }, "a directory"},
        RefusedCase{"LinkToDevice", [] { fs::create_symlink("/dev/null", "out.png"); },
                    "/dev/null: it is a device"},
        RefusedCase{"LinkToNothing", [] { fs::create_symlink("gone.png", "out.png"); },
                    "link to a file that cannot be reached"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(WriteFileAtomically, LinkToARegularFileReplacesTheFileAndKeepsTheLink) {
    TempDirectory dir;
    fs::create_directory("palettes");
    TempDirectory::Write("palettes/mine.pal", {'o', 'l', 'd'});
    fs::permissions("palettes/mine.pal", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("palettes/mine.pal", "custom.pal");
    ASSERT_TRUE(fileio::WriteFileAtomically("custom.pal", std::vector<std::uint8_t>{'n'}).Ok());
    EXPECT_TRUE(fs::is_symlink("custom.pal"));
    EXPECT_EQ(fs::read_symlink("custom.pal"), "palettes/mine.pal");
    EXPECT_EQ(Contents("palettes/mine.pal"), "n");
    EXPECT_EQ(fs::status("palettes/mine.pal").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(EntriesIn("palettes"), 1);
    EXPECT_EQ(fileio::TargetOfReplacement("custom.pal").Value(),
              fs::canonical("palettes/mine.pal").string());
    EXPECT_EQ(fileio::TargetOfReplacement("new.pal").Value(), "new.pal");
}

TEST(WriteFileAtomically, NewFileGetsWhatTheUmaskAllows) {
    TempDirectory dir;
    const mode_t previous = ::umask(027);
    const fileio::Status status =
        fileio::WriteFileAtomically("36117.txt", std::vector<std::uint8_t>{1});
    ::umask(previous);
    ASSERT_TRUE(status.Ok());
    EXPECT_EQ(fs::status("36117.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A writer killed mid-save leaves its temporary; the next save of that file, or the sweep at
// start, removes it. A temporary that a running writer holds locked stays.
TEST(WriteFileAtomically, StaleTemporariesGoButHeldOnesAndOtherFilesStay) {
    TempDirectory dir;
    TempDirectory::Write(".zelk.ini.Ab3dE9", {'k'});
    TempDirectory::Write(".zelk.ini.held01", {'h'});
    const int held = ::open(".zelk.ini.held01", O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    ASSERT_TRUE(fileio::WriteFileAtomically("zelk.ini", std::vector<std::uint8_t>{1}).Ok());
    EXPECT_FALSE(fs::exists(".zelk.ini.Ab3dE9"));
    EXPECT_TRUE(fs::exists(".zelk.ini.held01"));

    TempDirectory::Write(".mine.pal.x1Y2z3", {'k'});
    TempDirectory::Write(".bashrc.backup", {'u'});  // not a file the program writes
    TempDirectory::Write(".notes.txt.tooLong", {'u'});
    TempDirectory::Write("mine.pal.x1Y2z3", {'u'});  // not hidden: the user's own
    EXPECT_EQ(fileio::RemoveStaleTemporaries("."), 1);
    EXPECT_FALSE(fs::exists(".mine.pal.x1Y2z3"));
    for (const char* kept : {".zelk.ini.held01", ".bashrc.backup", ".notes.txt.tooLong",
                             "mine.pal.x1Y2z3", "zelk.ini"})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    ::close(held);
}

TEST(Result, CarriesAValueOrTheReason) {
    const fileio::Result<int> value = 7;
    ASSERT_TRUE(value.Ok());
    EXPECT_EQ(value.Value(), 7);
    const fileio::Result<int> failed = fileio::Failure{"no such file"};
    ASSERT_FALSE(failed.Ok());
    EXPECT_EQ(failed.Error(), "no such file");
    EXPECT_TRUE(fileio::Status{}.Ok());
    EXPECT_EQ(fileio::Status{fileio::Failure{"disk full"}}.Error(), "disk full");
}

}  // namespace
