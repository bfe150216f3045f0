// Bounded reading of whole files: regular files of at most the limit, nothing else, never a hang.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempDirectory.h"
#include "fileio/ReadWholeFile.h"

namespace {

namespace fs = std::filesystem;

TEST(ReadWholeFile, ReadsARegularFileUpToTheLimit) {
    TempDirectory dir;
    TempDirectory::Write("zelk.hlp", {'#', ' ', 'H', 0, 0xFF});
    const fileio::Result<std::string> read = fileio::ReadWholeFile("zelk.hlp", 5);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value(), std::string("# H\0\xFF", 5));
    fs::create_symlink("zelk.hlp", "link.hlp");
    EXPECT_TRUE(fileio::ReadWholeFile("link.hlp", 5).Ok()) << "a link to a regular file is read";
    TempDirectory::Write("empty.hlp", {});
    EXPECT_EQ(fileio::ReadWholeFile("empty.hlp", 5).Value(), "");
}

struct RefusedCase {
    const char* name;
    // Makes nothing in the "Missing" case.
    void (*make)();  // makes "zelk.hlp"
    const char* reasonPart;
};

class RefusedRead : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedRead, FailsAtOnceNamingTheReason) {
    TempDirectory dir;
    GetParam().make();
    const fileio::Result<std::string> read = fileio::ReadWholeFile("zelk.hlp", 100);
    ASSERT_FALSE(read.Ok());
    EXPECT_NE(read.Error().find("zelk.hlp"), std::string::npos) << read.Error();
    EXPECT_NE(read.Error().find(GetParam().reasonPart), std::string::npos) << read.Error();
}

// 101 bytes is one more than the limit of 100. Reading /dev/zero would never reach an end, and an
// ordinary open of a pipe without a writer blocks, so both must be refused by kind before any such
// wait.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RefusedRead,
    ::testing::Values(
        RefusedCase{"Missing", [] {}, "No such file"},
        RefusedCase{"OneByteTooLarge",
                    [] { TempDirectory::Write("zelk.hlp", std::vector<std::uint8_t>(101, 'x')); },
                    "larger than 100 bytes"},
        RefusedCase{"EndlessDevice", [] { fs::create_symlink("/dev/zero", "zelk.hlp"); },
                    "not a regular file"},
        RefusedCase{"PipeWithoutWriter", [] { ASSERT_EQ(::mkfifo("zelk.hlp", 0644), 0); },
                    "not a regular file"},
        RefusedCase{"Directory", [] { fs::create_directory("zelk.hlp"); }, "not a regular file"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
