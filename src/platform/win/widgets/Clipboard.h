#pragma once
// The clipboard: a bitmap handed over with CF_BITMAP goes to the desktop clipboard as an image.

#include "gdi/Handles.h"
#include "win/messaging/WinTypes.h"

// Opens the clipboard for `owner`. False when it is open already.
bool OpenClipboard(HWND owner);
// Empties the clipboard; it must be open.
bool EmptyClipboard();
// Puts the bitmap on the clipboard (format CF_BITMAP only); the clipboard owns it from then on,
// so the caller neither uses nor deletes it again. Returns the handle, or the null handle when
// the clipboard is not open, the format is not CF_BITMAP or the handle names no bitmap.
HBITMAP SetClipboardData(UINT format, HBITMAP bitmap);
bool CloseClipboard();
