// Every file the program writes, written when it cannot be: into a directory that may not be
// written, onto a full disk, over a file the user made read-only. The previous file stays byte
// for byte, no temporary file is left, and the user hears of it where a message is allowed: the
// palette and the text export say so, the settings written on Exit do not.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "CommandIds.h"
#include "MainWindowFixture.h"
#include "closeup/CloseUpWindow.h"
#include "fileio/AtomicFile.h"

namespace {

namespace fs = std::filesystem;
using fileio::test::ReplaceStep;

enum class Failure { DirectoryNotWritable, DiskFull, ReadOnlyFile };
enum class Written { Settings, Palette, TextExport };

struct FailedWriteCase {
    const char* name;
    Written written;
    Failure failure;
};

const char* FileOf(Written written) {
    switch (written) {
        case Written::Settings:
            return "zelk.ini";
        case Written::Palette:
            return "mine.pal";
        case Written::TextExport:
            return "36117.txt";
    }
    return "";
}

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int TemporaryFiles() {
    int count = 0;
    for (const auto& entry : fs::directory_iterator("."))
        count += entry.path().filename().string().front() == '.';
    return count;
}

class FailedWrite : public MainWindowTest, public ::testing::WithParamInterface<FailedWriteCase> {
protected:
    // Answers the file name question with the file, then expects the error message if any.
    void Write(Written written) {
        const std::string file = FileOf(written);
        switch (written) {
            case Written::Settings:
                win::test::SendCommand(window->HWindow, cmd::Exit);
                break;
            case Written::Palette:
                answers.Push([file](win::ModalQuestion& q) {
                    *q.answerText = file;
                    return IDOK;
                });
                answers.Push(IDOK);
                win::test::SendCommand(window->HWindow, cmd::SaveCustomPalette);
                break;
            case Written::TextExport: {
                auto* closeUp = static_cast<TCloseUpWindow*>(
                    app->MakeWindow(std::make_unique<TCloseUpWindow>(window, 36, 117, 190, 310)));
                answers.Push(IDOK);  // the proposed name, 36117.txt
                answers.Push(IDOK);
                win::test::SendCommand(closeUp->HWindow, cmd::WriteDataToFile);
                break;
            }
        }
    }
};

TEST_P(FailedWrite, KeepsThePreviousFileAndSaysSoWhereItMay) {
    const FailedWriteCase& c = GetParam();
    const std::string file = FileOf(c.written);
    const std::string previous = "what the user had";
    std::ofstream(file, std::ios::binary) << previous;
    switch (c.failure) {
        case Failure::DirectoryNotWritable:
            fileio::test::FailNextReplacement(ReplaceStep::CreateTemporary, EACCES);
            break;
        case Failure::DiskFull:
            fileio::test::FailNextReplacement(ReplaceStep::Write, ENOSPC);
            break;
        case Failure::ReadOnlyFile:
            fs::permissions(file,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            break;
    }
    Write(c.written);

    EXPECT_EQ(Contents(file), previous);
    EXPECT_EQ(TemporaryFiles(), 0);
    if (c.written == Written::Settings) {
        EXPECT_TRUE(answers.Asked().empty()) << "Exit reports nothing";
        return;
    }
    ASSERT_EQ(answers.Asked().size(), 2u) << "the name, then the error";
    const win::ModalQuestion& error = answers.Asked()[1];
    EXPECT_EQ(error.caption, "Error");
    EXPECT_NE(error.text.find(file), std::string::npos) << error.text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, FailedWrite,
    ::testing::Values(
        FailedWriteCase{"SettingsDirectory", Written::Settings, Failure::DirectoryNotWritable},
        FailedWriteCase{"SettingsDiskFull", Written::Settings, Failure::DiskFull},
        FailedWriteCase{"SettingsReadOnly", Written::Settings, Failure::ReadOnlyFile},
        FailedWriteCase{"PaletteDirectory", Written::Palette, Failure::DirectoryNotWritable},
        FailedWriteCase{"PaletteDiskFull", Written::Palette, Failure::DiskFull},
        FailedWriteCase{"PaletteReadOnly", Written::Palette, Failure::ReadOnlyFile},
        FailedWriteCase{"ExportDirectory", Written::TextExport, Failure::DirectoryNotWritable},
        FailedWriteCase{"ExportDiskFull", Written::TextExport, Failure::DiskFull},
        FailedWriteCase{"ExportReadOnly", Written::TextExport, Failure::ReadOnlyFile}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
