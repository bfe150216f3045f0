#include "KeyState.h"

namespace {

bool controlHeld = false;
bool shiftHeld = false;

}  // namespace

std::int16_t GetKeyState(int virtualKey) {
    constexpr std::int16_t Down = INT16_MIN;
    if (virtualKey == static_cast<int>(VK_CONTROL)) return controlHeld ? Down : 0;
    if (virtualKey == static_cast<int>(VK_SHIFT)) return shiftHeld ? Down : 0;
    return 0;
}

namespace win {

void SetHeldModifiers(bool control, bool shift) {
    controlHeld = control;
    shiftHeld = shift;
}

}  // namespace win
