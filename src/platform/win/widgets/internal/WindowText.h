#pragma once
// The text of a window: a frame's title, a control's text (a label's, an edit box's, a button's).

#include <string>

#include "win/messaging/WinTypes.h"

// Sets the text; false for a window that does not exist or shows no text.
bool SetWindowText(HWND window, const char* text);

// Copies at most maxChars - 1 characters of the text and a terminator into `buffer`; returns the
// number of characters copied (0 for a window that does not exist).
int GetWindowText(HWND window, char* buffer, int maxChars);

int GetWindowTextLength(HWND window);

namespace win {
// The whole text, or empty for a window that does not exist.
std::string WindowText(HWND window);
}  // namespace win
