#pragma once
// Messages between windows and the requests that cause paint messages.

#include "WinTypes.h"
#include "gdi/GdiTypes.h"

// Hands the message to the window's handler at once and returns its result; 0 for a window that
// does not exist.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Queues the message; it is handled when the message loop next runs. False for a window that
// does not exist.
bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Adds `area` (the whole client area when null) to what the window's next paint message draws;
// with `erase` the area is first filled with the class background.
void InvalidateRect(HWND window, const RECT* area, bool erase);

// Sends the paint message now if the window has areas waiting to be drawn.
void UpdateWindow(HWND window);

// The window that has the keyboard focus, or the null handle.
HWND GetFocus();

// Shows (SW_SHOWNORMAL) or hides (SW_HIDE) the window. The first show sends the size message and
// paints the whole client area.
bool ShowWindow(HWND window, int showMode);
