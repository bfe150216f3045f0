#pragma once
// A top-level window's client area shown magnified: every client pixel as an N x N block of
// screen pixels, and the mouse mapped back to client pixels, so the program draws and hit-tests
// exactly as at magnification 1. The frame's outer size follows; the menu bar, dialogs and
// message boxes stay as they are.

#include "win/messaging/MagnificationLimits.h"
#include "win/messaging/WinTypes.h"

// The window's magnification; 1 for a window that has none (a child window, a dialog, a handle
// naming nothing).
int GetMagnification(HWND window);

// The largest magnification, 1 to 4, at which the window's frame (the window manager's frame
// included, once the window has been shown) still lies within the free area of its screen, the
// window manager's work area where it gives one; 1 when even that does not fit. A maximised
// window keeps its frame at any magnification: 4.
int LargestMagnification(HWND window);

// Shows the window's client area at `factor` (clamped to 1 up to LargestMagnification) and
// resizes the frame to keep the client area's size in client pixels, moving it back inside the
// screen's free area where it would reach past it; a maximised window keeps its frame and its
// client area gets fewer client pixels. A magnification chosen before the window is first shown
// is brought down when the window manager's frame, known then, leaves it too large. False for a
// window that has no client area of its own to magnify.
bool SetMagnification(HWND window, int factor);
