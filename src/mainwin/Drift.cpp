// Drift: the focus area pans across the sheet on the drift timer until stopped or at an edge.

#include "ControlStrip.h"
#include "MainWindow.h"
#include "render/Readouts.h"
#include "view/FocusArea.h"
#include "win/classlib/MessageBox.h"
#include "win/messaging/Messages.h"
#include "win/messaging/Timers.h"
#include "win/widgets/DeviceContext.h"
#include "win/widgets/WindowScreen.h"

namespace {

constexpr UINT DriftTimer = 0;
constexpr UINT DriftPeriod = 1200;  // milliseconds
constexpr const char* DirectionTexts[] = {"  north...", "  east...", "  south...", "  west..."};

}  // namespace

void TMainWindow::UpdateFocusArea() {
    ::UpdateFocusArea(*this, [this] {
        if (Drifting) SetDrift(DriftStopped);
    });
}

void TMainWindow::SetDrift(std::int16_t direction) {
    if (direction == DriftDirection || direction < 0 || direction > DriftStopped) return;
    const HDC dc = GetDC(HWindow);
    // The expanded map's strip holds the colour legend, not the compass and status lines; the
    // strip shows the drift's state again when the main view draws it.
    const bool stripShowsCompass = !ExpandedTopo;
    if (Drifting) {
        DriftDirection = direction;
        if (direction == DriftStopped) {
            Drifting = 0;
            KillTimer(HWindow, DriftTimer);
            if (stripShowsCompass) {
                DrawControlPanel(dc, DriftDirection);
                ShowStatus(dc, " ", " ");
            }
        } else if (stripShowsCompass) {
            DrawControlPanel(dc, DriftDirection);
            ShowStatus(dc, "drifting", DirectionTexts[direction]);
        }
    } else if (direction >= 0 && direction < DriftStopped) {
        DriftDirection = direction;
        Drifting = 1;
        if (stripShowsCompass) {
            DrawControlPanel(dc, DriftDirection);
            ShowStatus(dc, "drifting", DirectionTexts[direction]);
        }
        // Each Retry tries again; after Cancel one last attempt is made without asking.
        int answer = IDRETRY;
        while (SetTimer(HWindow, DriftTimer, DriftPeriod, nullptr) == 0 && answer == IDRETRY)
            answer = MessageBox(GetFocus(), "Could not Create Timer", "Drift Activation",
                                MB_RETRYCANCEL);
    }
    ReleaseDC(HWindow, dc);
}

void TMainWindow::TimerTicked(TMessage&) {
    if (Drifting) DriftStep();
}

void TMainWindow::DriftStep() {
    StepFocus(DriftDirection);
}

void TMainWindow::StepFocus(std::int16_t direction) {
    switch (direction) {
        case DriftNorth:
            FocusRow = static_cast<std::int16_t>(FocusRow - FocusHeightCells / 10);
            break;
        case DriftEast:
            FocusColumn = static_cast<std::int16_t>(FocusColumn + FocusWidthCells / 10);
            break;
        case DriftSouth:
            FocusRow = static_cast<std::int16_t>(FocusRow + FocusHeightCells / 10);
            break;
        case DriftWest:
            FocusColumn = static_cast<std::int16_t>(FocusColumn - FocusWidthCells / 10);
            break;
        default:
            break;
    }
    Redraw(RedrawFocusFrame);
    UpdateFocusArea();
    Redraw(RedrawFocusFrame);
    Redraw(Redraw3DView);
}
