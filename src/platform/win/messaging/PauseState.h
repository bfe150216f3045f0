#pragma once
// Whether the program is busy in win::Pause, and the work held back until it is not.

#include <functional>

namespace win {

// True during win::Pause: the program is busy and its windows get nothing.
bool IsPaused();
// Runs `work` now, or from the message loop once the pause is over, in the order given.
void RunWhenNotPaused(std::function<void()> work);
// Marks the pause's start and end; its end queues the work held back.
void SetPaused(bool paused);

}  // namespace win
