// Roaming from the keyboard where the drift compass is shown: each arrow moves the focus area one
// drift step its way, stopping at the sheet's edge; [ and ] turn the 3D view a quarter turn left
// and right, and 15 degrees with Shift. Escape stops a drift in every display mode; Ctrl with +, -
// or 0 magnifies the window in every display mode.

#include "MainWindow.h"
#include "view/ViewHeading.h"
#include "win/messaging/KeyState.h"

namespace {

constexpr double FineTurnDegrees = 15.0;

}  // namespace

void TMainWindow::KeyPressed(TMessage& msg) {
    if (Path.drawing && PathKey(msg.WParam)) return;
    if (GetKeyState(VK_CONTROL) < 0) {
        MagnificationKey(msg.WParam);
        return;
    }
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
        case VK_OEM_4:
            if (GetKeyState(VK_SHIFT) < 0) {
                TurnViewTo(DegreesOf({LookDirection, LookTurn}) - FineTurnDegrees);
            } else {
                TurnView(TurnedLeft(LookDirection));
            }
            break;
        case VK_OEM_6:
            if (GetKeyState(VK_SHIFT) < 0) {
                TurnViewTo(DegreesOf({LookDirection, LookTurn}) + FineTurnDegrees);
            } else {
                TurnView(TurnedRight(LookDirection));
            }
            break;
        default:
            break;
    }
}
