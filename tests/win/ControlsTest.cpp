// The built-in controls as a dialog sees them: edit boxes with their limit and notifications,
// labels, scroll bars that move themselves and report only the end of an action, list boxes,
// and the way notifications reach a handler or the default child handler.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDialogs.h"

namespace {

using namespace testdlg;
namespace seam = win::test;

using Notice = RecordingDialog::Notice;

// Notifications have room for 16 bits of the handle, so tests compare that half.
WORD Handle(HWND window) {
    return LOWORD(window.value);
}

// Name and Code boxes (Code holds 4 characters); Code's notifications go to a handler of its
// own, all others to the default child handler.
class EditDialog : public RecordingDialog {
public:
    EditDialog() : RecordingDialog(nullptr, "CONTROLS") {
        // The unique_ptr hands the control over to the dialog, and the member keeps a plain
        // pointer for the tests. The last argument is the text length with its terminator: 5
        // leaves room for four characters.
        name = AdoptChild(std::make_unique<TEdit>(this, Name, 10));
        code = AdoptChild(std::make_unique<TEdit>(this, Code, 5));
        readout = AdoptChild(std::make_unique<TStatic>(this, Readout, 9));
    }
    TEdit* name;
    TEdit* code;
    TStatic* readout;
    std::vector<WORD> codeHandled;

protected:
    bool Respond(TMessage& msg) override {
        // The dialog's own table is asked first. When it handles the message the base is not
        // called, so Code's notifications end up in codeHandled and not in notices.
        return Responses.Dispatch(*this, msg) || RecordingDialog::Respond(msg);
    }

private:
    void CodeNotified(TMessage& msg) {
        // LParam carries the notification code in its high word and the control's handle in its
        // low word.
        codeHandled.push_back(HIWORD(static_cast<DWORD>(msg.LParam)));
    }
    // One table serves all objects of the class; it stands inside the class so that it can name
    // the private handler.
    static inline const win::ResponseTable<EditDialog> Responses{
        win::OnChild(Code, &EditDialog::CodeNotified),
    };
};

// Focus starts on Name. Typing into Code moves it there, and "abcdefg" gives four changes because
// e, f and g find no room. SetText adds a fifth change, and Tab takes the focus away: seven codes
// in all.
TEST_F(DialogTest, EditBoxTakesTextLenMinusOneAndTellsEveryChangeAndFocusMove) {
    EditDialog dialog;
    WORD name = 0, cancel = 0;
    Script([&](HWND d) {
        // The handles are read while the dialog is open. Script only stores the function; it runs
        // inside Execute, so the values are set by the time the expectations below use them.
        name = Handle(dialog.name->HWindow);
        cancel = Handle(dialog.GetItemHandle(IDCANCEL));
        seam::TypeText(d, Code, "abcdefg");
        EXPECT_EQ(seam::ControlText(d, Code), "abcd");
        dialog.code->SetText("xy");
        seam::PressKey(d, VK_TAB);  // on to the bar
        return IDCANCEL;
    });
    dialog.Execute();
    EXPECT_EQ(dialog.codeHandled, (std::vector<WORD>{EN_SETFOCUS, EN_CHANGE, EN_CHANGE, EN_CHANGE,
                                                     EN_CHANGE, EN_CHANGE, EN_KILLFOCUS}));
    EXPECT_EQ(dialog.notices, (std::vector<Notice>{{Name, EN_SETFOCUS, name},
                                                   {Name, EN_KILLFOCUS, name},
                                                   {IDCANCEL, BN_CLICKED, cancel}}))
        << "the answer IDCANCEL presses the Cancel button";
}

TEST_F(DialogTest, NotificationCarriesTheControlsHandleInItsLowWord) {
    EditDialog dialog;
    WORD name = 0;
    Script([&](HWND d) {
        seam::TypeText(d, Name, "q");
        EXPECT_EQ(dialog.GetItemHandle(Name), dialog.name->HWindow);
        name = Handle(dialog.name->HWindow);
        return IDOK;
    });
    dialog.Execute();
    // ASSERT rather than EXPECT, since the next check reads the second entry. The first is Name
    // taking the focus, the second the change made by "q".
    ASSERT_GE(dialog.notices.size(), 2u);
    EXPECT_EQ(dialog.notices[1], (Notice{Name, EN_CHANGE, name}));
    // Rules out a match in which both sides are zero.
    EXPECT_NE(name, 0);
}

TEST_F(DialogTest, StaticTextIsSetAndReadBackUnlimited) {
    EditDialog dialog;
    Script([&](HWND d) {
        // Eleven characters, although the control was made with a length of 9: that number does
        // not cut what SetText stores. The buffer given to GetText does, with 5 bytes holding four
        // characters and the terminator.
        dialog.readout->SetText("12345678901");
        EXPECT_EQ(seam::ControlText(d, Readout), "12345678901");
        EXPECT_EQ(dialog.readout->GetTextLen(), 11);
        char shortBuffer[5];
        EXPECT_EQ(dialog.readout->GetText(shortBuffer, 5), 4);
        EXPECT_STREQ(shortBuffer, "1234");
        return IDCANCEL;
    });
    dialog.Execute();
}

class BarDialog : public RecordingDialog {
public:
    BarDialog() : RecordingDialog(nullptr, "CONTROLS") {
        bar = AdoptChild(std::make_unique<TScrollBar>(this, Bar));
    }
    TScrollBar* bar;
    std::vector<int> positionsTold;  // the bar's position at each of its notifications

protected:
    // The base records the notice, then the position is read while the notification is still being
    // handled. This shows that the bar has already moved when the dialog hears of it.
    void DefChildProc(TMessage& msg) override {
        RecordingDialog::DefChildProc(msg);
        if (LOWORD(msg.WParam) == Bar) positionsTold.push_back(bar->GetPosition());
    }
};

struct ScrollCase {
    const char* name;
    int start;
    WORD action;
    int end;
};

// Combines the scripted dialog fixture with the parameter, which WithParamInterface adds to a
// fixture that already derives from Test.
class ScrollBarAction : public DialogTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ScrollBarAction, MovesByItsMagnitudeWithinTheRangeAndTellsTheEndOnce) {
    const ScrollCase& c = GetParam();
    BarDialog dialog;
    Script([&](HWND d) {
        dialog.bar->SetRange(0, 50);
        dialog.bar->SetPosition(c.start);
        // The action returns with the bar already moved; the list of positions is checked after
        // Execute, so a late second notification would be caught as well.
        EXPECT_TRUE(seam::ScrollAction(d, Bar, c.action));
        EXPECT_EQ(seam::ScrollPosition(d, Bar), c.end);
        return IDCANCEL;
    });
    dialog.Execute();
    EXPECT_EQ(dialog.CodesOf(Bar), (std::vector<WORD>{SB_ENDSCROLL}));
    EXPECT_EQ(dialog.positionsTold, (std::vector<int>{c.end}));
}

// A line is 1 and a page is 10 in these rows. From 45 a page would reach 55 and stops at 50. The
// bars that already stand at an end do not move, yet the end of the action is still told once.
INSTANTIATE_TEST_SUITE_P(Actions, ScrollBarAction,
                         ::testing::Values(ScrollCase{"LineDown", 20, SB_LINEDOWN, 21},
                                           ScrollCase{"LineUp", 20, SB_LINEUP, 19},
                                           ScrollCase{"PageDown", 20, SB_PAGEDOWN, 30},
                                           ScrollCase{"PageUp", 20, SB_PAGEUP, 10},
                                           ScrollCase{"PageStopsAtTheEnd", 45, SB_PAGEDOWN, 50},
                                           ScrollCase{"LineStopsAtTheEnd", 50, SB_LINEDOWN, 50},
                                           ScrollCase{"LineStopsAtTheStart", 0, SB_LINEUP, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DialogTest, ThumbMovesTheBarWhileDraggedButIsToldOnlyAtRelease) {
    BarDialog dialog;
    Script([&](HWND d) {
        // The range has to be widened first: in the default range of 0 to 100, a thumb at 200
        // would be clamped.
        dialog.bar->SetRange(0, 255);
        seam::DragThumb(d, Bar, 200);
        EXPECT_EQ(dialog.bar->GetPosition(), 200);
        seam::DragThumb(d, Bar, 37);
        EXPECT_EQ(dialog.bar->GetPosition(), 37);
        // Both drags have moved the bar by now, but nothing is told until the thumb is released,
        // and then with the last position, 37.
        EXPECT_TRUE(dialog.positionsTold.empty());
        seam::ReleaseThumb(d, Bar);
        return IDCANCEL;
    });
    dialog.Execute();
    EXPECT_EQ(dialog.CodesOf(Bar), (std::vector<WORD>{SB_ENDSCROLL}));
    EXPECT_EQ(dialog.positionsTold, (std::vector<int>{37}));
}

TEST_F(DialogTest, ArrowKeysMoveAFocusedBarAndTheKeysReleaseIsTold) {
    BarDialog dialog;
    Script([&](HWND d) {
        dialog.bar->SetPosition(40);
        // Focus starts on the Name box; the first Tab reaches Code and the second the bar. The
        // boxes are there because the template holds them, though this dialog adopts no objects
        // for them.
        seam::PressKey(d, VK_TAB);
        seam::PressKey(d, VK_TAB);
        EXPECT_EQ(seam::FocusedControl(d), Bar);
        seam::PressKey(d, VK_RIGHT);
        return IDCANCEL;
    });
    dialog.Execute();
    // One step right from 40, told once although pressing and releasing the key are two events.
    EXPECT_EQ(dialog.positionsTold, (std::vector<int>{41}));
}

TEST_F(DialogTest, BarPositionIsClampedIntoItsRange) {
    BarDialog dialog;
    Script([&](HWND d) {
        int low = -1, high = -1;
        // Starts with -1 in both variables, so a GetRange that leaves them alone does not pass for
        // a lower limit of 0.
        dialog.bar->GetRange(low, high);
        EXPECT_EQ(low, 0);
        EXPECT_EQ(high, 100);
        dialog.bar->SetRange(30, 300);
        dialog.bar->SetPosition(500);
        EXPECT_EQ(dialog.bar->GetPosition(), 300);
        dialog.bar->SetPosition(-99);
        EXPECT_EQ(seam::ScrollPosition(d, Bar), 30);
        // DeltaPos moves by the given amount and returns the new position: 30 + 7 is 37. Narrowing
        // the range to 0 to 20 then pulls that 37 down to 20.
        EXPECT_EQ(dialog.bar->DeltaPos(7), 37);
        dialog.bar->SetRange(0, 20);
        EXPECT_EQ(dialog.bar->GetPosition(), 20);
        return IDCANCEL;
    });
    dialog.Execute();
    EXPECT_TRUE(dialog.CodesOf(Bar).empty()) << "the program's own moves are not told";
}

class ListDialog : public RecordingDialog {
public:
    ListDialog(const char* name, int id) : RecordingDialog(nullptr, name) {
        list = AdoptChild(std::make_unique<TListBox>(this, id));
    }
    TListBox* list;
    // GetSelIndex gives -1 for no selection, so -2 marks that Ok was never reached.
    int selectionAtOk = -2;

    void Ok(TMessage& msg) override {
        // Read before the base's Ok, which ends the dialog and with it the list's window.
        selectionAtOk = list->GetSelIndex();
        RecordingDialog::Ok(msg);
    }

protected:
    void SetupWindow() override {
        // The base comes first, because strings can be added only once the list has a window.
        RecordingDialog::SetupWindow();
        for (const char* line : {"Boise, ID", "Reno, NV", "Salem, OR"})
            list->AddString(line);
    }
};

// The two focus notices of the Name box come first, then the list gains and loses the focus and OK
// is clicked, which makes five. Picking and double-clicking lines adds none, because this
// template's list does not ask for them.
TEST_F(DialogTest, ListBoxKeepsItsLinesAndTellsOnlyFocusChanges) {
    ListDialog dialog("CONTROLS", List);
    WORD list = 0, ok = 0;
    Script([&](HWND d) {
        list = Handle(dialog.list->HWindow);
        ok = Handle(dialog.GetItemHandle(IDOK));
        EXPECT_EQ(seam::ListLines(d, List),
                  (std::vector<std::string>{"Boise, ID", "Reno, NV", "Salem, OR"}));
        EXPECT_EQ(dialog.list->GetCount(), 3);
        EXPECT_EQ(dialog.list->GetSelIndex(), -1);
        EXPECT_TRUE(seam::PickListLine(d, List, 1));
        EXPECT_TRUE(seam::DoubleClickListLine(d, List, 2));
        EXPECT_EQ(dialog.list->GetSelIndex(), 2);
        char line[26];
        EXPECT_EQ(dialog.list->GetString(line, 2), 9);
        EXPECT_STREQ(line, "Salem, OR");
        EXPECT_FALSE(seam::PickListLine(d, List, 3));
        seam::PressButton(d, IDOK);
        // OK has already been pressed by the script itself, so no button is named as the answer.
        return 0;
    });
    EXPECT_EQ(dialog.Execute(), IDOK);
    // Only the focus: the press on OK takes it from the list before OK is handled.
    EXPECT_EQ(dialog.CodesOf(List), (std::vector<WORD>{LBN_SETFOCUS, LBN_KILLFOCUS}));
    ASSERT_EQ(dialog.notices.size(), 5u);
    EXPECT_EQ(dialog.notices[3], (Notice{List, LBN_KILLFOCUS, list}));
    EXPECT_EQ(dialog.notices[4], (Notice{IDOK, BN_CLICKED, ok}));
    EXPECT_EQ(dialog.selectionAtOk, 2);
}

// Two list boxes of "LISTS", each holding more lines than it shows.
class TwoListsDialog : public RecordingDialog {
public:
    TwoListsDialog() : RecordingDialog(nullptr, "LISTS") {
        for (int id : {WholeLines, KeptHeight})
            lists_.push_back(AdoptChild(std::make_unique<TListBox>(this, id)));
    }

protected:
    void SetupWindow() override {
        RecordingDialog::SetupWindow();
        // Thirty lines overfill both lists, so the visible height and not the contents decides
        // what is shown.
        for (TListBox* list : lists_)
            for (int i = 0; i < 30; ++i)
                list->AddString(("Line " + std::to_string(i)).c_str());
    }

private:
    std::vector<TListBox*> lists_;
};

TEST_F(DialogTest, ListBoxShowsWholeLinesUnlessItsStyleKeepsTheTemplatesHeight) {
    TwoListsDialog dialog;
    Script([&](HWND d) {
        const seam::ListView whole = seam::ListViewOf(d, WholeLines);
        const seam::ListView kept = seam::ListViewOf(d, KeptHeight);
        EXPECT_GT(kept.lineHeight, 0);
        // Leaves before the remainders below would divide by zero; an EXPECT alone does not stop
        // the script.
        if (kept.lineHeight <= 0) return IDCANCEL;
        EXPECT_NE(kept.viewHeight % kept.lineHeight, 0) << "the template's height cuts a line";
        EXPECT_EQ(whole.lineHeight, kept.lineHeight);
        EXPECT_EQ(whole.viewHeight % kept.lineHeight, 0) << whole.viewHeight;
        // Lowered by less than a line: as many whole lines as the template's height holds.
        EXPECT_LT(whole.viewHeight, kept.viewHeight);
        // With a line of 16 and a template height of 100, for example, the whole-line list would
        // be 96 high: less than 100, but by less than one line.
        EXPECT_GT(whole.viewHeight + kept.lineHeight, kept.viewHeight);
        return IDCANCEL;
    });
    EXPECT_EQ(dialog.Execute(), IDCANCEL);
}

TEST_F(DialogTest, NotifyingListTellsTheUsersSelectionsAndDoubleClicks) {
    ListDialog dialog("NOTIFYLIST", NotifyingList);
    Script([&](HWND d) {
        // Sets a selection from the program before the user's choices, so a notice for it would
        // stand out in the list of codes.
        dialog.list->SetSelIndex(0);
        EXPECT_EQ(dialog.list->GetSelIndex(), 0);
        seam::PickListLine(d, NotifyingList, 1);
        // Double-clicks the line that is already selected, which adds LBN_DBLCLK but no second
        // LBN_SELCHANGE.
        seam::DoubleClickListLine(d, NotifyingList, 1);
        // An index of -1 clears the selection, and -1 is also what the call returns.
        EXPECT_EQ(dialog.list->SetSelIndex(-1), -1);
        EXPECT_EQ(dialog.list->GetSelIndex(), -1);
        return IDCANCEL;
    });
    dialog.Execute();
    // The focus first (the list's tab stop is the dialog's only one), then the user's choices,
    // not the program's; the focus that goes with the ended dialog is not told.
    EXPECT_EQ(dialog.CodesOf(NotifyingList),
              (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
}

TEST_F(DialogTest, ButtonPressIsAChildNotificationWithItsId) {
    RecordingDialog dialog(nullptr, "CONTROLS");
    Script([&](HWND d) {
        EXPECT_TRUE(seam::PressButton(d, Apply));
        // An id without a button gives false and adds no notice, so Apply is recorded exactly
        // once.
        EXPECT_FALSE(seam::PressButton(d, 999));
        return IDCANCEL;
    });
    dialog.Execute();
    ASSERT_EQ(dialog.CodesOf(Apply), (std::vector<WORD>{BN_CLICKED}));
}

}  // namespace
