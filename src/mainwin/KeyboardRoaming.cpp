// Roaming from the keyboard where the drift compass is shown: each arrow moves the focus area one
// drift step its way, stopping at the sheet's edge; Escape stops a drift.

#include "MainWindow.h"

namespace {

constexpr std::int16_t North = 0;
constexpr std::int16_t East = 1;
constexpr std::int16_t South = 2;
constexpr std::int16_t West = 3;
constexpr std::int16_t Stopped = 4;

}  // namespace

void TMainWindow::KeyPressed(TMessage& msg) {
    // The expanded map has no focus frame to move and no compass.
    if (ExpandedTopo) return;
    switch (msg.WParam) {
        case VK_UP:
            StepFocus(North);
            break;
        case VK_RIGHT:
            StepFocus(East);
            break;
        case VK_DOWN:
            StepFocus(South);
            break;
        case VK_LEFT:
            StepFocus(West);
            break;
        case VK_ESCAPE:
            if (Drifting) SetDrift(Stopped);
            break;
        default:
            break;
    }
}
