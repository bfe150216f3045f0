#pragma once
// Handle tables of the window stand-in: which live window and which menu a handle names.
// Platform-internal.

#include <functional>

#include "win/WinTypes.h"

class QObject;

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
// Deletes `object` from the message loop once no message is being handled any more.
void DeleteWhenHandled(QObject* object);

// True during win::Pause: the program is busy and its windows get nothing.
bool IsPaused();
// Runs `work` now, or from the message loop once the pause is over, in the order given.
void RunWhenNotPaused(std::function<void()> work);
// Marks the pause's start and end; its end queues the work held back.
void SetPaused(bool paused);

}  // namespace win
