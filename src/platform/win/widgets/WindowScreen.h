#pragma once
// What a window shows on the screen: the areas its next paint message draws, whether it is shown,
// the keyboard focus, its menu.

#include "gdi/GdiTypes.h"
#include "win/messaging/WinTypes.h"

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

// The menu of a window, or the null handle when it has none.
HMENU GetMenu(HWND window);
