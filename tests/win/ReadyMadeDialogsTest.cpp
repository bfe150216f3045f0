// The ready-made dialogs through the test seam: the input dialog asks a TextInput question, the
// file dialog a FileName question; either answer is typed in as the user would type it.

#include <gtest/gtest.h>

#include <cstdio>

#include "TempDirectory.h"
#include "TestDialogs.h"
#include "win/classlib/FileDialog.h"
#include "win/classlib/InputDialog.h"

namespace {

namespace seam = win::test;

// Checks the input and file dialogs by queuing a responder for each question a run will raise,
// then executing the dialog and comparing its result and the caller's buffer. A responder runs
// while the dialog is open: it inspects the question and its controls, then writes answerText or
// acts on a control, and returns the button pressed. Responders are used in the order pushed, so
// all of them must be queued before the run starts. The buffer carries text both ways: its
// contents prefill the dialog and an accepted answer replaces them.
struct InputCase {
    const char* name;
    int answer;
    std::string typed;  // what the responder puts in answerText
    const char* buffer;
};

class InputDialogAnswers : public DialogTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputDialogAnswers, OkTypesTheAnswerWithinTheBufferCancelKeepsIt) {
    const InputCase& c = GetParam();
    // Must be a writable array: the dialog stores the answer here, and sizeof below has to give 15
    // rather than the size of a pointer.
    char buffer[15] = "36117.txt";
    answers.Push([&](win::ModalQuestion& q) {
        EXPECT_EQ(q.kind, win::ModalKind::TextInput);
        EXPECT_EQ(q.text, "Enter file name: ");
        EXPECT_EQ(q.caption, "Write Data to File");
        EXPECT_EQ(seam::DialogCaption(q.dialog), "Write Data to File");
        EXPECT_EQ(seam::ControlText(q.dialog, TInputDialog::PromptId), "Enter file name: ");
        EXPECT_EQ(*q.answerText, "36117.txt");
        *q.answerText = c.typed;
        return c.answer;
    });
    TInputDialog dialog(nullptr, "Write Data to File", "Enter file name: ", buffer, sizeof buffer);
    EXPECT_EQ(dialog.Execute(), c.answer);
    // Checked after both buttons: "elevations-of-36117.txt" is stored as its first 14 characters
    // plus the terminator, while Cancel drops "other.txt" and leaves "36117.txt".
    EXPECT_STREQ(buffer, c.buffer);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, InputDialogAnswers,
    ::testing::Values(InputCase{"Replaced", IDOK, "cell.txt", "cell.txt"},
                      InputCase{"Kept", IDOK, "36117.txt", "36117.txt"},
                      InputCase{"Erased", IDOK, "", ""},
                      // 14 characters fit a buffer of 15.
                      InputCase{"CutToTheLimit", IDOK, "elevations-of-36117.txt", "elevations-of-"},
                      InputCase{"Cancelled", IDCANCEL, "other.txt", "36117.txt"}),
    [](const auto& param) { return std::string(param.param.name); });

class FileDialogTest : public DialogTest {
protected:
    // The directory member is constructed before SetUp runs, so it already exists when these
    // relative names are created.
    void SetUp() override {
        DialogTest::SetUp();
        // Written with b before a, so the expected order a.pal, b.pal can't come from creation
        // order alone; notes.txt must be filtered out by the pattern.
        for (const char* name : {"b.pal", "a.pal", "notes.txt"})
            TempDirectory::Write(name, {0});
        // A directory whose name matches "*.pal"; the expected lists leave it out, so matching the
        // pattern is not enough to be listed.
        std::filesystem::create_directory("folder.pal");
    }

    // Runs the file-open dialog on "*.pal" and returns its result; the path lands in `path`.
    int Run() {
        // A new dialog is built for each run, but path persists: a second run in the same test
        // starts from the first run's result, not from "*.pal".
        TFileDialog dialog(nullptr, SD_FILEOPEN, path);
        return dialog.Execute();
    }

    TempDirectory directory;
    char path[MAXPATH] = "*.pal";
};

struct FileCase {
    const char* name;
    std::string typed;
    const char* path;
};

class FileDialogAnswers : public FileDialogTest, public ::testing::WithParamInterface<FileCase> {};

TEST_P(FileDialogAnswers, ListsTheMatchingFilesAndCompletesTheTypedName) {
    const FileCase& c = GetParam();
    answers.Push([&](win::ModalQuestion& q) {
        EXPECT_EQ(q.kind, win::ModalKind::FileName);
        EXPECT_EQ(q.caption, "File Open");
        EXPECT_EQ(*q.answerText, "*.pal");
        EXPECT_EQ(seam::ListLines(q.dialog, TFileDialog::ListId),
                  (std::vector<std::string>{"a.pal", "b.pal"}));
        *q.answerText = c.typed;
        return IDOK;
    });
    EXPECT_EQ(Run(), IDOK);
    // The extension comes from the pattern only when the typed name has none: "mine" becomes
    // "mine.pal", "x.dat" stays, and "  new  " loses its blanks before ".pal" is added.
    EXPECT_STREQ(path, c.path);
}

INSTANTIATE_TEST_SUITE_P(Names, FileDialogAnswers,
                         ::testing::Values(FileCase{"NoExtension", "mine", "mine.pal"},
                                           FileCase{"OwnExtension", "x.dat", "x.dat"},
                                           FileCase{"Listed", "b.pal", "b.pal"},
                                           FileCase{"Blanks", "  new  ", "new.pal"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(FileDialogTest, CancelLeavesThePattern) {
    answers.Push([](win::ModalQuestion& q) {
        *q.answerText = "mine";
        return IDCANCEL;
    });
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_STREQ(path, "*.pal");
}

TEST_F(FileDialogTest, ChosenLineIsTheAnswer) {
    answers.Push([](win::ModalQuestion& q) {
        // Lines count from 0, so 1 is b.pal. The responder leaves answerText alone; the choice
        // reaches the result through the name box.
        seam::PickListLine(q.dialog, TFileDialog::ListId, 1);
        EXPECT_EQ(seam::ControlText(q.dialog, TFileDialog::NameId), "b.pal");
        return IDOK;
    });
    answers.Push([](win::ModalQuestion& q) {
        seam::DoubleClickListLine(q.dialog, TFileDialog::ListId, 0);
        // The double click itself accepts the dialog, which is why Run still gives IDOK although
        // this responder returns 0.
        return 0;
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_STREQ(path, "b.pal");
    EXPECT_EQ(Run(), IDOK);
    EXPECT_STREQ(path, "a.pal") << "a double click chooses the line";
}

// OK on a name with wildcards does not end the dialog, so one Run uses up both responders. The new
// pattern also supplies the extension: "report" becomes "report.txt", not "report.pal".
TEST_F(FileDialogTest, TypedPatternListsItsFilesAndAsksAgain) {
    answers.Push([](win::ModalQuestion& q) {
        *q.answerText = "*.txt";
        return IDOK;
    });
    answers.Push([](win::ModalQuestion& q) {
        EXPECT_EQ(q.text, "*.txt");
        EXPECT_EQ(seam::ListLines(q.dialog, TFileDialog::ListId),
                  (std::vector<std::string>{"notes.txt"}));
        *q.answerText = "report";
        return IDOK;
    });
    EXPECT_EQ(Run(), IDOK);
    EXPECT_STREQ(path, "report.txt");
}

// Names on disk keep their bytes (UTF-8) both ways: listed, chosen, typed.
TEST_F(FileDialogTest, NamesBeyondAsciiKeepTheirBytes) {
    TempDirectory::Write("caf\xC3\xA9.pal", {0});
    answers.Push([](win::ModalQuestion& q) {
        // The two plain .pal files and the new one; the accented name sorts last, at index 2.
        EXPECT_EQ(seam::ListLines(q.dialog, TFileDialog::ListId).size(), 3u);
        seam::PickListLine(q.dialog, TFileDialog::ListId, 2);
        return IDOK;
    });
    answers.Push([](win::ModalQuestion& q) {
        *q.answerText = "na\xC3\xAFve";
        return IDOK;
    });
    // Stops the test on failure, since the steps after it use the path this run stores.
    ASSERT_EQ(Run(), IDOK);
    EXPECT_STREQ(path, "caf\xC3\xA9.pal");
    std::FILE* chosen = std::fopen(path, "rb");
    EXPECT_NE(chosen, nullptr) << "the chosen name opens the listed file";
    // EXPECT_NE lets the test go on after a failure, and fclose must not be given a null pointer.
    if (chosen) std::fclose(chosen);
    ASSERT_EQ(Run(), IDOK);
    EXPECT_STREQ(path, "na\xC3\xAFve.pal");
}

// A path that does not fit the buffer (79 bytes and the terminator) is refused, never cut.
struct LengthCase {
    const char* name;
    std::size_t typed;  // characters typed before ".pal" is added
    bool accepted;
};

class FileDialogLength : public FileDialogTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(FileDialogLength, PathTooLongIsRefusedWithAMessage) {
    const std::string typed(GetParam().typed, 'p');
    answers.Push([&](win::ModalQuestion& q) {
        *q.answerText = typed;
        return IDOK;
    });
    if (!GetParam().accepted) {
        answers.Push([&](win::ModalQuestion& q) {
            EXPECT_EQ(q.kind, win::ModalKind::MessageBox);
            EXPECT_EQ(q.caption, "Error");
            // The edit box takes at most 79 characters; the ".pal" added makes the path longer.
            EXPECT_NE(q.text.find(typed.substr(0, 70)), std::string::npos) << q.text;
            EXPECT_NE(q.text.find(".pal is too long"), std::string::npos) << q.text;
            return IDOK;
        });
        answers.Push([](win::ModalQuestion& q) {
            EXPECT_EQ(q.kind, win::ModalKind::FileName) << "the dialog stays";
            return IDCANCEL;
        });
    }
    EXPECT_EQ(Run(), GetParam().accepted ? IDOK : IDCANCEL);
    EXPECT_STREQ(path, GetParam().accepted ? (typed + ".pal").c_str() : "*.pal");
    EXPECT_EQ(answers.Pending(), 0u);
}

// 75 characters plus ".pal" make 79, which just fits; 76 make 80, one too many. Of 200 typed, the
// edit box keeps 79, and the extension brings that to 83.
INSTANTIATE_TEST_SUITE_P(Lengths, FileDialogLength,
                         ::testing::Values(LengthCase{"Fits", 75, true},
                                           LengthCase{"OneByteTooMany", 76, false},
                                           LengthCase{"FarTooLong", 200, false}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
