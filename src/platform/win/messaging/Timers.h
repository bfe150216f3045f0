#pragma once
// Timers that deliver tick messages (WM_TIMER, word parameter = timer id) to a window, and the
// system tick count.

#include <cstdint>

#include "WinTypes.h"

using TIMERPROC = void (*)(HWND, UINT, UINT, DWORD);

// Starts (or restarts) timer `id` of `window` with the period `elapse` in milliseconds. Returns a
// non-zero value on success, 0 when the timer could not be made. Ticks go to the window; a
// callback routine is not supported and must be null.
UINT SetTimer(HWND window, UINT id, UINT elapse, TIMERPROC callback);

// Stops timer `id` of `window`. False when there was no such timer.
bool KillTimer(HWND window, UINT id);

// Milliseconds since the system started, wrapping at 2^32.
DWORD GetTickCount();

namespace win {

// Stops every timer of `window` (when the window is destroyed).
void KillTimersOf(HWND window);

// Delivers, in time order, every tick due up to the installed clock's present reading; used when
// the clock does not drive timers itself.
void FireDueTimers();

// Makes the next `count` SetTimer calls fail (for the program's failure path).
void FailNextTimers(int count);

// Lets `milliseconds` of the installed clock pass while the program stays busy, as a loop on
// GetTickCount would, but without keeping the processor busy. No input, timer tick, paint
// request, posted message, close or change of size reaches a window meanwhile: clicks and keys
// (those queued before the pause and those given during it) are dropped, ticks too; the rest
// waits until the pause ends. The window system still shows what has been drawn, windows opened
// just before included.
void Pause(DWORD milliseconds);

}  // namespace win
