#pragma once
// Copy to Clipboard, for the main window and the close-up windows alike: a block of a window's
// client area put on the clipboard as a bitmap.

#include "win/messaging/WinTypes.h"

// Replaces the clipboard's contents with the `width` x `height` pixels of `window`'s client area
// whose top-left corner is (left, 0). The clipboard takes the bitmap over; one it refuses is
// deleted. A block of no size copies nothing but still empties the clipboard.
void CopyClientBlockToClipboard(HWND window, int left, int width, int height);
