// Turning the 3D view: the compass mark follows and the choice is kept for the next start in the
// view preferences file, beside what else that file keeps. [ and ] turn a quarter turn at once;
// Shift with them turns 15 degrees, and a drag across the 3D view turns it continuously, both
// shown as fast as the view draws, whatever their rate.

#include "MainWindow.h"
#include "view/ViewHeading.h"
#include "view/ViewPreferences.h"
#include "win/messaging/Messages.h"

namespace {

constexpr double DragDegreesPerPanel = 180.0;  // a drag across the whole panel

}  // namespace

void TMainWindow::TurnView(ViewDirection direction) {
    LookDirection = direction;
    // The strip again: the panel picture takes the old mark away.
    Redraw(RedrawControlStrip);
    Redraw(Redraw3DView);
    // Not kept is no reason to stop the user: the view has turned all the same.
    (void)KeepHeading({LookDirection, LookTurn});
}

void TMainWindow::TurnViewTo(double degrees) {
    const ViewHeading heading = HeadingOf(degrees);
    LookDirection = heading.quarter;
    LookTurn = heading.turn;
    if (turnShowPending_) return;  // the drawing to come shows this heading
    turnShowPending_ = PostMessage(HWindow, ShowTurnMessage, 0, 0);
}

void TMainWindow::TurnShowDue(TMessage&) {
    turnShowPending_ = false;
    Turning = 1;
    Redraw(RedrawControlStrip);
    Redraw(Redraw3DView);
    Turning = 0;
    // A drag keeps its heading when it ends, not at every step.
    if (!turnDrag_.active) (void)KeepHeading({LookDirection, LookTurn});
}

void TMainWindow::StartTurnDrag(int x) {
    turnDrag_ = {true, x, DegreesOf({LookDirection, LookTurn}), false};
}

bool TMainWindow::DragTurn(int x) {
    if (!turnDrag_.active) return false;
    const int width = View3DRect.right - View3DRect.left;
    if (width <= 0) return true;
    turnDrag_.turned = true;
    TurnViewTo(turnDrag_.startHeading + (x - turnDrag_.startX) * DragDegreesPerPanel / width);
    return true;
}

void TMainWindow::ButtonReleased(TMessage&) {
    if (!turnDrag_.active) return;
    turnDrag_.active = false;
    // A click is no turn: nothing to keep.
    if (turnDrag_.turned && !turnShowPending_) (void)KeepHeading({LookDirection, LookTurn});
}
