// Roaming from the keyboard where the drift compass is shown: each arrow moves the focus area one
// drift step its way, stopping at the sheet's edge; Escape stops a drift.

#include "MainWindow.h"

void TMainWindow::KeyPressed(TMessage& msg) {
    // The expanded map has no focus frame to move and no compass.
    if (ExpandedTopo) return;
    switch (msg.WParam) {
        case VK_UP:
            StepFocus(DriftNorth);
            break;
        case VK_RIGHT:
            StepFocus(DriftEast);
            break;
        case VK_DOWN:
            StepFocus(DriftSouth);
            break;
        case VK_LEFT:
            StepFocus(DriftWest);
            break;
        case VK_ESCAPE:
            if (Drifting) SetDrift(DriftStopped);
            break;
        default:
            break;
    }
}
