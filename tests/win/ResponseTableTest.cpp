// Messages, menu commands and child notifications reach the handler registered for their number;
// a derived class's table comes before its base's, and what no table takes gets the default.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/classlib/Window.h"
#include "win/messaging/ResponseTable.h"

namespace {

using win::OnChild;
using win::OnCommand;
using win::OnMessage;

// Sends hand-built messages through a two-level window class and checks which handler ran by the
// text it adds to a shared list of calls. HandleMessage leads to the virtual Respond, where the
// derived table is tried first, then the base table, then TWindow's own handling. The two tables
// overlap on WM_SIZE and command 101, so those cases show which level wins.
class BaseWindow : public TWindow {
public:
    BaseWindow() : TWindow(nullptr, "base") {}
    std::vector<std::string> calls;

    void BaseSize(TMessage&) { calls.push_back("base size"); }
    void BaseTimer(TMessage&) { calls.push_back("base timer"); }
    void BaseCommand(TMessage&) { calls.push_back("base 101"); }

protected:
    bool Respond(TMessage& msg) override {
        // Dispatch returns true once a handler has taken the message, and the short circuit then
        // keeps later levels from seeing it. Swapping the operands would let TWindow answer first.
        return Responses.Dispatch(*this, msg) || TWindow::Respond(msg);
    }

private:
    static const win::ResponseTable<BaseWindow> Responses;
};

const win::ResponseTable<BaseWindow> BaseWindow::Responses{
    OnMessage(WM_SIZE, &BaseWindow::BaseSize),
    OnMessage(WM_TIMER, &BaseWindow::BaseTimer),
    OnCommand(101, &BaseWindow::BaseCommand),
};

class DerivedWindow : public BaseWindow {
public:
    void Size(TMessage& msg) {
        calls.push_back("size " + std::to_string(msg.LParamLo()) + "x" +
                        std::to_string(msg.LParamHi()));
    }
    void Press(TMessage& msg) {
        calls.push_back("press " + std::to_string(msg.LParamLo()) + "," +
                        std::to_string(msg.LParamHi()));
    }
    void Command101(TMessage&) { calls.push_back("derived 101"); }
    void Command103(TMessage&) { calls.push_back("derived 103"); }
    void Child103(TMessage& msg) {
        // The notification code is in the high word and the control's handle in the low one:
        // MAKELPARAM(7, 1) gives code 1. The cast narrows LPARAM to the 32 bits that hold both.
        calls.push_back("child 103 code " + std::to_string(HIWORD(static_cast<DWORD>(msg.LParam))));
    }
    // Reached for a child notification that has no OnChild entry, such as 104. It records the
    // number instead of calling the base, so the test can see the fallback.
    void DefChildProc(TMessage& msg) override {
        calls.push_back("default child " + std::to_string(msg.WParam));
    }

protected:
    bool Respond(TMessage& msg) override {
        return Responses.Dispatch(*this, msg) || BaseWindow::Respond(msg);
    }

private:
    // Hides the base's table of the same name; each Respond therefore dispatches through its own
    // class's table.
    static const win::ResponseTable<DerivedWindow> Responses;
};

// 103 appears twice without conflict, because menu commands and child notifications are separate
// kinds of entry. A zero long parameter selects Command103, a nonzero one Child103.
const win::ResponseTable<DerivedWindow> DerivedWindow::Responses{
    OnMessage(WM_SIZE, &DerivedWindow::Size),   OnMessage(WM_LBUTTONDOWN, &DerivedWindow::Press),
    OnCommand(101, &DerivedWindow::Command101), OnCommand(103, &DerivedWindow::Command103),
    OnChild(103, &DerivedWindow::Child103),
};

struct DispatchCase {
    const char* name;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    const char* expected;  // nullptr: no handler runs
};

class ResponseTableTest : public ::testing::TestWithParam<DispatchCase> {};

TEST_P(ResponseTableTest, RoutesByNumber) {
    const DispatchCase& c = GetParam();
    // A fresh window for each case keeps calls empty at the start. It is never created on screen;
    // the message is handed to it directly.
    DerivedWindow window;
    TMessage msg{HWND{}, c.message, c.wParam, c.lParam, 0};
    window.HandleMessage(msg);
    if (c.expected) {
        // Exactly one call also proves that the base handler did not run after the derived one. It
        // must be an ASSERT, as the next line reads element 0.
        ASSERT_EQ(window.calls.size(), 1u);
        EXPECT_EQ(window.calls[0], c.expected);
    } else {
        EXPECT_TRUE(window.calls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResponseTableTest,
    ::testing::Values(
        // The size message's long parameter: width low, height high.
        DispatchCase{"SizeToDerived", WM_SIZE, 0, MAKELPARAM(587, 374), "size 587x374"},
        DispatchCase{"PressCarriesPosition", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(45, 330),
                     "press 45,330"},
        DispatchCase{"BaseTableTakesWhatDerivedLacks", WM_TIMER, 0, 0, "base timer"},
        DispatchCase{"DerivedCommandHidesBase", WM_COMMAND, 101, 0, "derived 101"},
        DispatchCase{"MenuCommand", WM_COMMAND, 103, 0, "derived 103"},
        // The same number from a control (its handle in the low word) is a child notification.
        DispatchCase{"ChildNotification", WM_COMMAND, 103, MAKELPARAM(7, 1), "child 103 code 1"},
        DispatchCase{"ChildWithoutHandlerGoesToDefault", WM_COMMAND, 104, MAKELPARAM(7, 0),
                     "default child 104"},
        DispatchCase{"UnknownCommandIsIgnored", WM_COMMAND, 999, 0, nullptr},
        DispatchCase{"UnknownMessageIsIgnored", WM_MOUSEMOVE, 0, 0, nullptr}),
    [](const auto& param) { return std::string(param.param.name); });

// Each half is a signed 16-bit value: -5 is packed as 0xFFFB, which would read as 65531 if taken
// as unsigned. Positions left of or above the client area depend on this.
TEST(ResponseTableKeys, NegativeCoordinatesStaySigned) {
    TMessage msg{HWND{}, WM_LBUTTONDOWN, 0, MAKELPARAM(-5, -20), 0};
    EXPECT_EQ(msg.LParamLo(), -5);
    EXPECT_EQ(msg.LParamHi(), -20);
}

}  // namespace
