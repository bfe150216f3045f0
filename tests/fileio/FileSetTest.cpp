// Several files replaced as one change: all of them, or none, and nothing left behind.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "TempDirectory.h"
#include "fileio/FileSet.h"

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Hidden entries count too, so a leftover temporary shows up in the number.
std::ptrdiff_t EntriesIn(const fs::path& dir) {
    return std::distance(fs::directory_iterator(dir), fs::directory_iterator());
}

// Two old files and a new one.
class FileSet : public ::testing::Test {
protected:
    void SetUp() override {
        TempDirectory::Write("35115.dat", {'o', 'l', 'd', '1'});
        TempDirectory::Write("40115.dat", {'o', 'l', 'd', '2'});
        fs::permissions("40115.dat", fs::perms::owner_read | fs::perms::owner_write);
    }
    std::vector<fileio::PendingFile> NewSet() const {
        return {{"35115.dat", first}, {"40115.dat", second}, {"45115.dat", third}};
    }
    void ExpectOldFilesOnly() const {
        EXPECT_EQ(Contents("35115.dat"), "old1");
        EXPECT_EQ(Contents("40115.dat"), "old2");
        EXPECT_FALSE(fs::exists("45115.dat"));
        EXPECT_EQ(EntriesIn("."), 2) << "no temporary file left";
    }

    TempDirectory dir;
    Bytes first{1, 2, 3};
    Bytes second{4, 5};
    Bytes third{6};
};

TEST_F(FileSet, ReplacesEveryFileKeepingPermissions) {
    ASSERT_TRUE(fileio::WriteFileSet(NewSet()).Ok());
    EXPECT_EQ(Contents("35115.dat"), "\x01\x02\x03");
    EXPECT_EQ(Contents("40115.dat"), "\x04\x05");
    EXPECT_EQ(Contents("45115.dat"), "\x06");
    EXPECT_EQ(EntriesIn("."), 3);
    EXPECT_EQ(fs::status("40115.dat").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status("45115.dat").permissions() & fs::perms::others_read,
              fs::perms::others_read);
}

// FileSet already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class FileSetFullDisk : public FileSet, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FileSetFullDisk, ReplacesNoneAndNamesEveryFile) {
    fileio::test::FailNextFileSetWrite(GetParam(), ENOSPC);
    const fileio::Status written = fileio::WriteFileSet(NewSet());
    ASSERT_FALSE(written.Ok());
    const std::string failed = NewSet()[GetParam()].path;
    EXPECT_EQ(written.Error(), "cannot write " + failed +
                                   ": No space left on device; none of 35115.dat, 40115.dat "
                                   "and 45115.dat was replaced");
    ExpectOldFilesOnly();
}

INSTANTIATE_TEST_SUITE_P(AtEachFile, FileSetFullDisk, ::testing::Values(0u, 1u, 2u),
                         [](const auto& param) {
                             return "File" + std::to_string(param.param + 1);
                         });

TEST_F(FileSet, AReadOnlyFileStopsTheWholeSet) {
    fs::permissions("40115.dat", fs::perms::owner_read);
    const fileio::Status written = fileio::WriteFileSet(NewSet());
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.Error(),
              "40115.dat is read-only; none of 35115.dat, 40115.dat and 45115.dat was replaced");
    ExpectOldFilesOnly();
}

TEST_F(FileSet, ADirectoryThatCannotTakeFilesStopsTheWholeSet) {
    std::vector<fileio::PendingFile> set = NewSet();
    set.push_back({"absent/50115.dat", third});
    const fileio::Status written = fileio::WriteFileSet(set);
    ASSERT_FALSE(written.Ok());
    EXPECT_NE(written.Error().find("cannot create a temporary file in absent"), std::string::npos)
        << written.Error();
    ExpectOldFilesOnly();
}

// Each file goes where the single-file writer would put it: a pipe among them stops the set,
// a link keeps being a link and the file it names is replaced.
TEST_F(FileSet, APipeAmongTheFilesStopsTheWholeSet) {
    ASSERT_EQ(::mkfifo("45115.dat", 0644), 0);
    const fileio::Status written = fileio::WriteFileSet(NewSet());
    ASSERT_FALSE(written.Ok());
    EXPECT_NE(written.Error().find("45115.dat"), std::string::npos) << written.Error();
    EXPECT_NE(written.Error().find("pipe"), std::string::npos) << written.Error();
    EXPECT_TRUE(fs::is_fifo("45115.dat"));
    EXPECT_EQ(Contents("35115.dat"), "old1");
    EXPECT_EQ(Contents("40115.dat"), "old2");
    EXPECT_EQ(EntriesIn("."), 3) << "no temporary file left";
}

TEST_F(FileSet, ALinkKeepsBeingALinkToTheReplacedFile) {
    fs::rename("35115.dat", "kept-elsewhere.dat");
    fs::create_symlink("kept-elsewhere.dat", "35115.dat");
    ASSERT_TRUE(fileio::WriteFileSet(NewSet()).Ok());
    EXPECT_TRUE(fs::is_symlink("35115.dat"));
    EXPECT_EQ(Contents("kept-elsewhere.dat"), "\x01\x02\x03");
    EXPECT_EQ(EntriesIn("."), 4);
}

}  // namespace
