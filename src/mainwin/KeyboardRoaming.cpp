// Roaming from the keyboard where the drift compass is shown: each arrow moves the focus area one
// drift step its way, stopping at the sheet's edge. Escape stops a drift in every display mode.

#include "MainWindow.h"

void TMainWindow::KeyPressed(TMessage& msg) {
    // A drift started in another mode goes on in every mode, so Escape stops it in every mode.
    if (msg.WParam == VK_ESCAPE) {
        if (Drifting) SetDrift(DriftStopped);
        return;
    }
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
        default:
            break;
    }
}
