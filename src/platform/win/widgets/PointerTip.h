#pragma once
// A small text beside the mouse pointer over a window's client area, shown by the window system
// in a window of its own above the client area: the client bitmap is never drawn on. The window
// hears of the pointer resting or moving over its client area as WM_MOUSEMOVE (client pixels in
// the long parameter, as for presses).

#include <string_view>

#include "win/messaging/WinTypes.h"

// Shows `text` (the program's one-byte text; lines apart at '\n') beside client pixel (x, y) of
// the window, or moves it there; replaces what was shown.
void ShowPointerTip(HWND window, int x, int y, std::string_view text);

// Takes the text away, if one is shown for the window.
void HidePointerTip(HWND window);
