// The help viewer reads its document from a regular file of bounded size only, from the help
// directory when one is set, and loads nothing the document names.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTextDocument>
#include <QUrl>
#include <filesystem>

#include "TempDirectory.h"
#include "win/classlib/HelpViewer.h"
#include "win/testseam/TestSeam.h"
#include "win/widgets/HelpDocument.h"

namespace {

namespace fs = std::filesystem;

// Calls WinHelp on files made in a temporary current directory and checks the text shown or the
// refusal. A refusal is false from WinHelp plus one message box, which the scripted answers take
// in place of the user. The help window and the help directory outlast the call that set them, so
// TearDown quits the help, lets pending messages run and clears the directory before the next
// test.
class HelpViewer : public ::testing::Test {
protected:
    void TearDown() override {
        WinHelp(HWND{}, "zelk.hlp", HELP_QUIT, 0);
        win::test::ProcessMessages();
        win::SetHelpDirectory("");
    }
    TempDirectory dir;
    win::test::ScriptedAnswers answers;
};

struct HostileCase {
    const char* name;
    void (*make)();  // makes "zelk.hlp" in the current directory
    const char* reasonPart;
};

class HostileHelp : public HelpViewer, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileHelp, IsRefusedAtOnceWithAMessage) {
    GetParam().make();
    answers.Push(IDOK);
    EXPECT_FALSE(WinHelp(HWND{}, "zelk.hlp", HELP_INDEX, 0));
    ASSERT_EQ(answers.Asked().size(), 1u);
    const std::string& text = answers.Asked()[0].text;
    EXPECT_EQ(text.rfind("Cannot open the help file zelk.hlp.", 0), 0u) << text;
    EXPECT_NE(text.find(GetParam().reasonPart), std::string::npos) << text;
    EXPECT_FALSE(win::HelpWindowIsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileHelp,
    ::testing::Values(
        HostileCase{"Missing", [] {}, "No such file"},
        HostileCase{"LinkToEndlessZeros", [] { fs::create_symlink("/dev/zero", "zelk.hlp"); },
                    "not a regular file"},
        HostileCase{"PipeWithoutWriter", [] { ASSERT_EQ(::mkfifo("zelk.hlp", 0644), 0); },
                    "not a regular file"},
        HostileCase{"Directory", [] { fs::create_directory("zelk.hlp"); }, "not a regular file"},
        HostileCase{"Huge",
                    [] {
                        // resize_file needs an existing file, hence the one byte written first. 2
                        // to the power 32 would be 0 in a 32-bit size, so the length has to be
                        // compared in full width.
                        TempDirectory::Write("zelk.hlp", {'#'});
                        fs::resize_file("zelk.hlp", std::uintmax_t{1} << 32);  // sparse, 4 GiB
                    },
                    "larger than 65536 bytes"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(HelpViewer, ReadsTheDocumentFromTheHelpDirectory) {
    TempDirectory::Write("zelk.hlp", {'c', 'w', 'd'});
    fs::create_directory("installed");
    const std::string text = "# Installed help\n";
    TempDirectory::Write("installed/zelk.hlp", std::vector<std::uint8_t>(text.begin(), text.end()));
    win::SetHelpDirectory((dir.Path() / "installed").string());
    ASSERT_TRUE(WinHelp(HWND{}, "zelk.hlp", HELP_INDEX, 0));
    EXPECT_EQ(win::HelpWindowText(), "Installed help");
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(HelpViewer, DocumentAtTheLimitIsShown) {
    // The limit itself is still allowed, and plain letters without a line break keep shown length
    // and byte count equal.
    std::vector<std::uint8_t> bytes(win::HelpDocumentLimit, 'a');
    ASSERT_EQ(win::HelpDocumentLimit, 65536u);
    TempDirectory::Write("zelk.hlp", bytes);
    EXPECT_TRUE(WinHelp(HWND{}, "zelk.hlp", HELP_INDEX, 0));
    EXPECT_EQ(win::HelpWindowText().size(), bytes.size());
}

// Images, style sheets and linked files the document names are not loaded, even when present.
TEST_F(HelpViewer, LoadsNothingTheDocumentNames) {
    TempDirectory::Write("secret.png", {0x89, 'P', 'N', 'G'});
    win::HelpBrowser browser(nullptr);
    for (int type : {QTextDocument::ImageResource, QTextDocument::StyleSheetResource,
                     QTextDocument::HtmlResource, QTextDocument::MarkdownResource})
        EXPECT_FALSE(browser.loadResource(type, QUrl::fromLocalFile("secret.png")).isValid());
    EXPECT_FALSE(browser.openLinks());
}

}  // namespace
