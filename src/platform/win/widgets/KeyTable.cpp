#include "win/widgets/internal/KeyTable.h"

#include <Qt>
#include <algorithm>
#include <iterator>

namespace win {

namespace {

// A virtual key's first row is the one made up for it; later rows are other keys that reach a
// window as the same one (Enter as Return, = as +, which is often Shift with =).
constexpr KeyRow Keys[] = {
    {VK_LEFT, Qt::Key_Left, KeyHeld::Nothing, 0, true, true},
    {VK_UP, Qt::Key_Up, KeyHeld::Nothing, 0, true, true},
    {VK_RIGHT, Qt::Key_Right, KeyHeld::Nothing, 0, true, true},
    {VK_DOWN, Qt::Key_Down, KeyHeld::Nothing, 0, true, true},
    {VK_ESCAPE, Qt::Key_Escape, KeyHeld::Nothing, 0x1B, true, true},
    {VK_RETURN, Qt::Key_Return, KeyHeld::Nothing, 0x0D, true, true},
    {VK_RETURN, Qt::Key_Enter, KeyHeld::Nothing, 0x0D, true, false},
    {VK_OEM_4, Qt::Key_BracketLeft, KeyHeld::Nothing, 0, true, false},
    {VK_OEM_6, Qt::Key_BracketRight, KeyHeld::Nothing, 0, true, false},
    // Shift with a bracket types a brace on most keyboards.
    {VK_OEM_4, Qt::Key_BraceLeft, KeyHeld::Shift, 0, true, false},
    {VK_OEM_6, Qt::Key_BraceRight, KeyHeld::Shift, 0, true, false},
    // Ctrl with +, - or 0, wherever the keyboard puts them.
    {VK_OEM_PLUS, Qt::Key_Plus, KeyHeld::Control, 0, true, false},
    {VK_OEM_PLUS, Qt::Key_Equal, KeyHeld::Control, 0, true, false},
    {VK_OEM_MINUS, Qt::Key_Minus, KeyHeld::Control, 0, true, false},
    {'0', Qt::Key_0, KeyHeld::Control, 0, true, false},
    // Keys of dialogs only: a window's client area is not told of them.
    {VK_BACK, Qt::Key_Backspace, KeyHeld::Nothing, 0x08, false, true},
    {VK_TAB, Qt::Key_Tab, KeyHeld::Nothing, 0x09, false, true},
    {VK_TAB, Qt::Key_Backtab, KeyHeld::Shift, 0x09, false, true},
};

template <class Matches>
const KeyRow* FirstRow(Matches matches) {
    const auto* row = std::find_if(std::begin(Keys), std::end(Keys), matches);
    return row == std::end(Keys) ? nullptr : row;
}

}  // namespace

UINT WindowKeyOf(int qtKey, KeyHeld held) {
    const KeyRow* row = FirstRow(
        [&](const KeyRow& key) { return key.toWindow && key.qtKey == qtKey && key.held == held; });
    return row ? row->virtualKey : 0;
}

int QtKeyOfWindowKey(UINT virtualKey, bool shifted) {
    const KeyRow* row = FirstRow([&](const KeyRow& key) {
        return key.toWindow && key.virtualKey == virtualKey &&
               (key.held == KeyHeld::Shift) == shifted;
    });
    return row ? row->qtKey : 0;
}

const KeyRow* DialogKeyOf(UINT virtualKey, bool shift) {
    const auto row = [&](KeyHeld held) {
        return FirstRow([&](const KeyRow& key) {
            return key.inDialogs && key.virtualKey == virtualKey && key.held == held;
        });
    };
    const KeyRow* shifted = shift ? row(KeyHeld::Shift) : nullptr;
    return shifted ? shifted : row(KeyHeld::Nothing);
}

}  // namespace win
