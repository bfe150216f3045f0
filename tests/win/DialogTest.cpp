// Dialogs from templates: where their controls lie, how they end and what they transfer, the
// keyboard, the owner's input while they run, and the real modal loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <cstring>

#include "TestDialogs.h"
#include "win/classlib/Application.h"
#include "win/messaging/Timers.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

using namespace testdlg;
namespace seam = win::test;

TEST_F(DialogTest, ControlsLieWhereTheirDialogUnitsSay) {
    RecordingDialog dialog(nullptr, "CONTROLS");
    Script([](HWND d) {
        EXPECT_EQ(seam::DialogCaption(d), "Controls");
        EXPECT_EQ(seam::DialogClientRect(d), (RECT{0, 0, 600, 300}));
        EXPECT_EQ(seam::ControlRect(d, Name), (RECT{120, 10, 300, 40}));
        EXPECT_EQ(seam::ControlRect(d, Bar), (RECT{12, 100, 372, 125}));
        // 390, 10, 570, 160, but lowered where that shows whole lines only.
        const RECT list = seam::ControlRect(d, List);
        EXPECT_EQ(list.left, 390);
        EXPECT_EQ(list.top, 10);
        EXPECT_EQ(list.right, 570);
        EXPECT_LE(list.bottom, 160);
        // Top-aligned: the standard height at the top of its 30 pixels.
        const int standard = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        EXPECT_EQ(seam::ControlRect(d, TopBar), (RECT{12, 175, 372, 175 + standard}));
        EXPECT_EQ(seam::ControlText(d, NameLabel), "Name:");
        EXPECT_EQ(seam::ControlText(d, Apply), "&Apply");
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(answers.Asked().size(), 1u);
}

TEST_F(DialogTest, StaticTextsKeepTheirTemplateAlignment) {
    RecordingDialog dialog(nullptr, "CONTROLS");
    const std::vector<std::pair<int, Qt::Alignment>> cases{
        {NameLabel, Qt::AlignLeft}, {Readout, Qt::AlignRight}, {Centre, Qt::AlignHCenter}};
    Script([&](HWND) {
        for (const auto& [id, alignment] : cases) {
            auto* label =
                qobject_cast<QLabel*>(win::FindWindowHost(dialog.GetItemHandle(id))->Widget());
            EXPECT_NE(label, nullptr) << id;
            if (label) {
                EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, alignment) << id;
            }
        }
        return IDCANCEL;
    });
    dialog.Execute();
}

TEST_F(DialogTest, TemplatesAreFoundByNameInAnyCaseOrByNumber) {
    EXPECT_EQ(win::FindDialogTemplate("controls"), &ControlsTemplate());
    EXPECT_EQ(win::FindDialogTemplate(500), &NotifyListTemplate());
    // A string is looked up as a name, so "500" misses the template that the number 500 finds.
    EXPECT_EQ(win::FindDialogTemplate("500"), nullptr);
    EXPECT_EQ(win::FindDialogTemplate(501), nullptr);
}

TEST_F(DialogTest, DialogThatCannotBeMadeReturnsMinusOneUnasked) {
    RecordingDialog noName(nullptr, "NOSUCH");
    RecordingDialog noNumber(nullptr, 999);
    RecordingDialog badClass(nullptr, "BADCLASS");
    EXPECT_EQ(noName.Execute(), -1);
    EXPECT_EQ(noNumber.Execute(), -1);
    EXPECT_EQ(badClass.Execute(), -1);
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_FALSE(badClass.HWindow);
}

// The transfer buffer: Name (7 bytes), Code (5 bytes), then the bar; the readout has its
// transfer switched off and takes no room.
struct Fields {
    char name[7];
    char code[5];
    // The two arrays take 7 + 5 = 12 bytes, so a bar aligned to 4 bytes follows without padding.
    // Another array size could open a gap between the fields.
    TScrollBarData bar;
};

class TransferDialog : public RecordingDialog {
public:
    // Children transfer in the order they are adopted, so this order and the lengths 7 and 5 have
    // to match the members of Fields.
    explicit TransferDialog(Fields& fields) : RecordingDialog(nullptr, "CONTROLS") {
        AdoptChild(std::make_unique<TEdit>(this, Name, 7));
        // With its transfer on, the readout would claim room between name and code and shift the
        // fields after it.
        AdoptChild(std::make_unique<TStatic>(this, Readout, 9))->DisableTransfer();
        AdoptChild(std::make_unique<TEdit>(this, Code, 5));
        AdoptChild(std::make_unique<TScrollBar>(this, Bar));
        // The dialog keeps a pointer to the caller's buffer, read at the start of a run and
        // written when OK ends it, so the buffer has to outlive each run.
        TransferBuffer = &fields;
    }
};

struct EndingCase {
    const char* name;
    std::function<int(HWND)> end;  // after "omega" was typed into Name and the bar moved on
    int result;
    bool transferred;
};

// DialogTest is a Test already, so the parameter comes through WithParamInterface; TestWithParam
// would add a second Test base.
class DialogEnding : public DialogTest, public ::testing::WithParamInterface<EndingCase> {};

// Each case makes the same edits and ends the dialog its own way. Name goes from alpha to omega
// and the bar one line down from 20 to 21; with IDOK the buffer holds these, otherwise it still
// holds alpha and 20.
TEST_P(DialogEnding, OkTransfersOutOthersLeaveTheBuffer) {
    const EndingCase& c = GetParam();
    Fields fields{"alpha", "b12", {0, 50, 20}};
    TransferDialog dialog(fields);
    Script([&](HWND d) {
        EXPECT_EQ(seam::ControlText(d, Name), "alpha");
        EXPECT_EQ(seam::ControlText(d, Code), "b12");
        EXPECT_EQ(seam::ControlText(d, Readout), "");
        EXPECT_EQ(seam::ScrollPosition(d, Bar), 20);
        seam::TypeText(d, Name, "omega");
        seam::ScrollAction(d, Bar, SB_LINEDOWN);
        return c.end(d);
    });
    EXPECT_EQ(dialog.Execute(), c.result);
    EXPECT_STREQ(fields.name, c.transferred ? "omega" : "alpha");
    EXPECT_STREQ(fields.code, "b12");
    EXPECT_EQ(fields.bar.HighValue, 50);
    EXPECT_EQ(fields.bar.Position, c.transferred ? 21 : 20);
    EXPECT_FALSE(dialog.HWindow) << "the window goes when the run ends";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, DialogEnding,
    ::testing::Values(
        // A script that ends the dialog itself answers 0, which is not looked at.
        EndingCase{"OkButton",
                   [](HWND d) {
                       seam::PressButton(d, IDOK);
                       return 0;
                   },
                   IDOK, true},
        EndingCase{"CancelButton",
                   [](HWND d) {
                       seam::PressButton(d, IDCANCEL);
                       return 0;
                   },
                   IDCANCEL, false},
        EndingCase{"AnsweredOk", [](HWND) { return IDOK; }, IDOK, true},
        EndingCase{"AnsweredCancel", [](HWND) { return IDCANCEL; }, IDCANCEL, false},
        EndingCase{"Enter",
                   [](HWND d) {
                       seam::PressKey(d, VK_RETURN);
                       return 0;
                   },
                   IDOK, true},
        EndingCase{"Escape",
                   [](HWND d) {
                       seam::PressKey(d, VK_ESCAPE);
                       return 0;
                   },
                   IDCANCEL, false},
        EndingCase{"FrameClosed",
                   [](HWND d) {
                       win::FindWindowHost(d)->Frame()->close();
                       return 0;
                   },
                   IDCANCEL, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Refuses OK until allowed; the close operation with a result asks it too.
class RefusingDialog : public RecordingDialog {
public:
    RefusingDialog() : RecordingDialog(nullptr, "CONTROLS") {}
    bool allow = false;
    bool CanClose() override { return allow; }
};

// With allow false, pressing OK is refused and the dialog goes on. Once allow is set,
// CloseWindow(7) passes CanClose and fixes the result, so the IDCANCEL that the script returns
// afterwards changes nothing and Execute gives 7.
TEST_F(DialogTest, OkWaitsForCanCloseAndCloseWindowEndsWithItsResult) {
    RefusingDialog dialog;
    Script([&](HWND d) {
        seam::PressButton(d, IDOK);
        EXPECT_FALSE(dialog.HasEnded());
        dialog.allow = true;
        dialog.CloseWindow(7);
        EXPECT_TRUE(dialog.HasEnded());
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.Execute(), 7);
}

TEST_F(DialogTest, CancelAnswerEndsEvenADialogThatIgnoresCancel) {
    class Stubborn : public RecordingDialog {
    public:
        Stubborn() : RecordingDialog(nullptr, "CONTROLS") {}
        void Cancel(TMessage&) override {}
    } dialog;
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(answers.Unanswered(), 1);
}

TEST_F(DialogTest, TabStopsTakeTheFocusInTemplateOrderAndEnterPressesTheFocusedButton) {
    RecordingDialog dialog(nullptr, "CONTROLS");
    std::vector<int> forward, backward;
    Script([&](HWND d) {
        // The control with the focus at the start is the first entry, so five Tabs give six
        // entries and the last shows the wrap from OK back to Name.
        forward.push_back(seam::FocusedControl(d));
        for (int i = 0; i < 5; ++i) {
            seam::PressKey(d, VK_TAB);
            forward.push_back(seam::FocusedControl(d));
        }
        for (int i = 0; i < 2; ++i) {
            seam::PressKey(d, VK_TAB, true);
            backward.push_back(seam::FocusedControl(d));
        }
        seam::PressKey(d, VK_RETURN);
        EXPECT_FALSE(dialog.HasEnded()) << "Enter pressed Apply, not OK";
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
    EXPECT_EQ(forward, (std::vector<int>{Name, Code, Bar, Apply, IDOK, Name}));
    EXPECT_EQ(backward, (std::vector<int>{IDOK, Apply}));
    EXPECT_EQ(dialog.CodesOf(Apply), (std::vector<WORD>{BN_CLICKED}));
}

// Scripts are taken in the order they were queued, so enter has to run before escape. The number
// 500 names the same template as NOTIFYLIST.
TEST_F(DialogTest, EnterAndEscapeEndADialogWithoutButtons) {
    RecordingDialog enter(nullptr, "NOTIFYLIST");
    RecordingDialog escape(nullptr, 500);
    Script([](HWND d) {
        seam::PressKey(d, VK_RETURN);
        return 0;
    });
    Script([](HWND d) {
        seam::PressKey(d, VK_ESCAPE);
        return 0;
    });
    EXPECT_EQ(enter.Execute(), IDOK);
    EXPECT_EQ(escape.Execute(), IDCANCEL);
}

TEST_F(DialogTest, OwnerTakesNoInputWhileOtherMessagesGoOn) {
    win::test::ManualClock clock;
    auto owner = ShowRecordingWindow();
    ASSERT_NE(SetTimer(owner->HWindow, 5, 100, nullptr), 0u);
    RecordingDialog dialog(owner.get(), "CONTROLS");
    answers.Push([&](win::ModalQuestion& q) {
        EXPECT_EQ(q.kind, win::ModalKind::Dialog);
        EXPECT_EQ(q.owner, owner->HWindow);
        EXPECT_EQ(q.text, "CONTROLS");
        EXPECT_EQ(q.caption, "Controls");
        owner->messages.clear();
        seam::PressAt(owner->HWindow, 10, 10);
        win::FindWindowHost(owner->HWindow)->Frame()->close();
        clock.Advance(100);
        EXPECT_EQ(owner->MessagesOf({WM_LBUTTONDOWN, WM_CLOSE, WM_TIMER}),
                  (std::vector<UINT>{WM_TIMER}));
        return IDOK;
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    owner->messages.clear();
    seam::PressAt(owner->HWindow, 10, 10);
    EXPECT_EQ(owner->MessagesOf({WM_LBUTTONDOWN}), (std::vector<UINT>{WM_LBUTTONDOWN}));
}

TEST_F(DialogTest, ExecDialogRunsAndDeletesTheDialogAndADialogRunsAgain) {
    class Watched : public RecordingDialog {
    public:
        // The flag lives outside the dialog because the dialog no longer exists when it is
        // checked.
        explicit Watched(bool& gone) : RecordingDialog(nullptr, "CONTROLS"), gone_(gone) {}
        ~Watched() override { gone_ = true; }

    private:
        bool& gone_;
    };
    bool gone = false;
    TModule module("module", HINSTANCE{1}, "");
    answers.Push(IDOK);
    EXPECT_EQ(module.ExecDialog(std::make_unique<Watched>(gone)), IDOK);
    EXPECT_TRUE(gone);

    // One object runs twice and the buffer carries its state: the first OK writes two, the second
    // run shows it and writes three.
    Fields fields{"one", "", {0, 10, 0}};
    TransferDialog again(fields);
    Script([](HWND d) {
        seam::TypeText(d, Name, "two");
        return IDOK;
    });
    Script([](HWND d) {
        EXPECT_EQ(seam::ControlText(d, Name), "two");
        seam::TypeText(d, Name, "three");
        return IDOK;
    });
    EXPECT_EQ(again.Execute(), IDOK);
    EXPECT_EQ(again.Execute(), IDOK);
    EXPECT_STREQ(fields.name, "three");
}

// Without a responder the dialog runs on the screen with its own message loop; keys posted from
// its set-up reach it through that loop, and so do other windows' messages.
class PostingDialog : public TransferDialog {
public:
    PostingDialog(Fields& fields, HWND owner, std::vector<UINT> keys)
        : TransferDialog(fields), owner_(owner), keys_(std::move(keys)) {}

protected:
    void SetupWindow() override {
        TransferDialog::SetupWindow();
        PostMessage(owner_, WM_TIMER, 9, 0);
        // Posted keys wait in the queue until the loop that Execute starts takes them out; sent
        // keys would be handled before that loop runs.
        for (UINT key : keys_)
            seam::PostKey(HWindow, key);
    }

private:
    HWND owner_;
    std::vector<UINT> keys_;
};

class ScreenDialogTest : public ::testing::Test {
protected:
    void SetUp() override { win::InstallResources(TestResources()); }
    void TearDown() override {
        win::InstallResources({});
        seam::ProcessMessages();
    }
};

TEST_F(ScreenDialogTest, OwnLoopRunsUntilAPostedKeyEndsTheDialog) {
    ASSERT_EQ(win::InstalledModalResponder(), nullptr);
    auto owner = ShowRecordingWindow();
    Fields typed{"alpha", "", {0, 10, 0}};
    Fields escaped{"alpha", "", {0, 10, 0}};
    // The key codes X and Y without Shift give lower-case letters, and they replace alpha rather
    // than follow it, so the field ends as xy.
    PostingDialog enter(typed, owner->HWindow, {'X', 'Y', VK_RETURN});
    PostingDialog escape(escaped, owner->HWindow, {'X', VK_ESCAPE});
    owner->messages.clear();

    EXPECT_EQ(enter.Execute(), IDOK);
    EXPECT_EQ(escape.Execute(), IDCANCEL);
    EXPECT_STREQ(typed.name, "xy") << "typed into the box with the focus";
    EXPECT_STREQ(escaped.name, "alpha");
    EXPECT_EQ(owner->MessagesOf({WM_TIMER}), (std::vector<UINT>{WM_TIMER, WM_TIMER}));
}

}  // namespace
