#pragma once
// A top-level window's client area shown magnified: every client pixel as an N x N block of
// screen pixels, and the mouse mapped back to client pixels, so the program draws and hit-tests
// exactly as at magnification 1. The frame's outer size follows; the menu bar, dialogs and
// message boxes stay as they are.

#include "WinTypes.h"

constexpr int MinMagnification = 1;
constexpr int MaxMagnification = 4;

// The window's magnification; 1 for a window that has none (a child window, a dialog, a handle
// naming nothing).
int GetMagnification(HWND window);

// Shows the window's client area at `factor` (clamped to 1..4) and resizes the frame to keep the
// client area's size in client pixels, as far as the screen allows; a maximised window keeps its
// frame and its client area gets fewer client pixels. False for a window that has no client area
// of its own to magnify.
bool SetMagnification(HWND window, int factor);
