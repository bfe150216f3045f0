#pragma once
// The keys the window stand-in names by virtual-key code, each with the Qt key it arrives as: the
// one table that reads the keys pressed on a window and makes up the keys the tests and the
// scripted answers press. Platform-internal.

#include "win/messaging/WinTypes.h"

namespace win {

// What is held with the Qt key for it to stand for the virtual key.
enum class KeyHeld { Nothing, Shift, Control };

struct KeyRow {
    UINT virtualKey;
    int qtKey;  // a Qt::Key
    KeyHeld held;
    char16_t typed;  // the character it types in a control; 0 for none
    bool toWindow;   // a window's client area is told of it
    bool inDialogs;  // input made up for a dialog presses it
};

// The virtual key a window is told of when Qt key `qtKey` is pressed with `held`; 0 for none.
UINT WindowKeyOf(int qtKey, KeyHeld held);
// The Qt key that reaches a window as `virtualKey`: with Shift (the braces of the bracket keys),
// or without; 0 for none.
int QtKeyOfWindowKey(UINT virtualKey, bool shifted);
// The key that input made up for a dialog presses for `virtualKey`, with Shift or not; nullptr
// for the keys that are letters and digits.
const KeyRow* DialogKeyOf(UINT virtualKey, bool shift);

}  // namespace win
