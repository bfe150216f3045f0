// The one key table, read three ways: which virtual key a window is told of for a Qt key, which
// Qt key stands for a window's virtual key, and which key made-up dialog input presses. The codes
// are the window system's own (VK_OEM_4 0xDB is "[", VK_OEM_PLUS 0xBB the "=+" key) and Qt's
// Qt::Key values, as their headers give them.

#include <gtest/gtest.h>

#include <Qt>
#include <string>

#include "win/widgets/internal/KeyTable.h"

namespace {

using win::KeyHeld;

struct WindowKeyCase {
    const char* name;
    int qtKey;
    KeyHeld held;
    UINT virtualKey;  // 0: the window is not told
};

class WindowKeyOf : public ::testing::TestWithParam<WindowKeyCase> {};

TEST_P(WindowKeyOf, IsTheVirtualKeyTheWindowHears) {
    EXPECT_EQ(win::WindowKeyOf(GetParam().qtKey, GetParam().held), GetParam().virtualKey);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeyOf,
    ::testing::Values(
        WindowKeyCase{"LeftArrow", Qt::Key_Left, KeyHeld::Nothing, 0x25},
        WindowKeyCase{"KeypadEnterIsReturn", Qt::Key_Enter, KeyHeld::Nothing, 0x0D},
        WindowKeyCase{"Bracket", Qt::Key_BracketLeft, KeyHeld::Nothing, 0xDB},
        WindowKeyCase{"BraceIsTheBracketWithShift", Qt::Key_BraceRight, KeyHeld::Shift, 0xDD},
        WindowKeyCase{"EqualsWithCtrlIsPlus", Qt::Key_Equal, KeyHeld::Control, 0xBB},
        WindowKeyCase{"ZeroWithCtrl", Qt::Key_0, KeyHeld::Control, '0'},
        WindowKeyCase{"ZeroAloneIsNotTold", Qt::Key_0, KeyHeld::Nothing, 0},
        WindowKeyCase{"PlusAloneIsNotTold", Qt::Key_Plus, KeyHeld::Nothing, 0},
        WindowKeyCase{"TabIsTheDialogs", Qt::Key_Tab, KeyHeld::Nothing, 0},
        WindowKeyCase{"BackspaceIsTheDialogs", Qt::Key_Backspace, KeyHeld::Nothing, 0}),
    [](const auto& param) { return std::string(param.param.name); });

struct QtKeyCase {
    const char* name;
    UINT virtualKey;
    bool shifted;
    int qtKey;  // 0: none reaches a window as it
};

class QtKeyOfWindowKey : public ::testing::TestWithParam<QtKeyCase> {};

TEST_P(QtKeyOfWindowKey, IsTheKeyMadeUpForIt) {
    EXPECT_EQ(win::QtKeyOfWindowKey(GetParam().virtualKey, GetParam().shifted), GetParam().qtKey);
}

// Where two Qt keys reach a window as one virtual key, the first is made up: Return, not Enter;
// + , not =.
INSTANTIATE_TEST_SUITE_P(Keys, QtKeyOfWindowKey,
                         ::testing::Values(QtKeyCase{"ReturnNotEnter", 0x0D, false, Qt::Key_Return},
                                           QtKeyCase{"PlusNotEquals", 0xBB, false, Qt::Key_Plus},
                                           QtKeyCase{"Minus", 0xBD, false, Qt::Key_Minus},
                                           QtKeyCase{"Zero", '0', false, Qt::Key_0},
                                           QtKeyCase{"BracketUnshifted", 0xDB, false,
                                                     Qt::Key_BracketLeft},
                                           QtKeyCase{"BraceShifted", 0xDB, true, Qt::Key_BraceLeft},
                                           QtKeyCase{"ArrowHasNoShiftedKey", 0x26, true, 0},
                                           QtKeyCase{"TabNeverReachesAWindow", 0x09, false, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

struct DialogKeyCase {
    const char* name;
    UINT virtualKey;
    bool shift;
    int qtKey;  // 0: a letter or digit, typed as its character
    char16_t typed;
};

class DialogKeyOf : public ::testing::TestWithParam<DialogKeyCase> {};

TEST_P(DialogKeyOf, IsTheKeyAndTextPressed) {
    const win::KeyRow* row = win::DialogKeyOf(GetParam().virtualKey, GetParam().shift);
    if (GetParam().qtKey == 0) {
        EXPECT_EQ(row, nullptr);
        return;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->qtKey, GetParam().qtKey);
    EXPECT_EQ(row->typed, GetParam().typed);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeyOf,
    ::testing::Values(DialogKeyCase{"Tab", 0x09, false, Qt::Key_Tab, 0x09},
                      DialogKeyCase{"ShiftTabIsBacktab", 0x09, true, Qt::Key_Backtab, 0x09},
                      DialogKeyCase{"Backspace", 0x08, false, Qt::Key_Backspace, 0x08},
                      DialogKeyCase{"ReturnTypesCarriageReturn", 0x0D, false, Qt::Key_Return, 0x0D},
                      DialogKeyCase{"ShiftEscapeIsEscape", 0x1B, true, Qt::Key_Escape, 0x1B},
                      DialogKeyCase{"ArrowTypesNothing", 0x28, false, Qt::Key_Down, 0},
                      DialogKeyCase{"LetterIsTyped", 'A', false, 0, 0},
                      DialogKeyCase{"BracketIsNoDialogKey", 0xDB, false, 0, 0}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
