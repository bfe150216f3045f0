#pragma once
// Messages between windows: sent at once, or posted to the message queue.

#include "WinTypes.h"

// Hands the message to the window's handler at once and returns its result; 0 for a window that
// does not exist.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Queues the message; it is handled when the message loop next runs. False for a window that
// does not exist.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
