#pragma once
// Whether a modifier key was held when the key message being handled was sent.

#include <cstdint>

#include "WinTypes.h"

// For VK_CONTROL and VK_SHIFT: negative (the high bit set) when the key was held down with the
// key being handled, 0 otherwise and outside a key message.
std::int16_t GetKeyState(int virtualKey);

namespace win {

// Set by the window host around the key message it sends.
void SetHeldModifiers(bool control, bool shift);

}  // namespace win
