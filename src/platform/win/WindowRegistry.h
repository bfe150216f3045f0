#pragma once
// Handle tables of the window stand-in: which live window and which menu a handle names.
// Platform-internal.

#include "WinTypes.h"

namespace win {

class WindowHost;
class Menu;

HWND RegisterWindow(WindowHost* host);
void UnregisterWindow(HWND window);
// nullptr for the null handle and for windows already destroyed.
WindowHost* FindWindowHost(HWND window);

HMENU RegisterMenu(Menu* menu);
void UnregisterMenu(HMENU menu);
Menu* FindMenu(HMENU menu);
HMENU MenuHandleOf(HWND window);

// True while a message is being handled (a window closed then goes when the loop next runs).
bool IsHandlingMessage();

}  // namespace win
