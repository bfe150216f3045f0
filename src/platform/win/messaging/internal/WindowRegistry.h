#pragma once
// Handle tables of the window stand-in: which live window and which menu a handle names.
// Platform-internal.

#include "win/messaging/WinTypes.h"

namespace win {

class WindowHost;
class Menu;
class MessageTarget;

// A handle for the screen window `host`, whose messages go to `target` (none: they go nowhere).
HWND RegisterWindow(WindowHost* host, MessageTarget* target = nullptr);
void UnregisterWindow(HWND window);
// nullptr for the null handle and for windows already destroyed.
WindowHost* FindWindowHost(HWND window);
MessageTarget* FindMessageTarget(HWND window);

HMENU RegisterMenu(Menu* menu);
void UnregisterMenu(HMENU menu);
Menu* FindMenu(HMENU menu);

}  // namespace win
