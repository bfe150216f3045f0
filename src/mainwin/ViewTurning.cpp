// Turning the 3D view: the compass mark follows and the choice is kept for the next start in the
// view preferences file, beside what else that file keeps.

#include "MainWindow.h"
#include "view/ViewPreferences.h"

void TMainWindow::TurnView(ViewDirection direction) {
    LookDirection = direction;
    // The strip again: the panel picture takes the old mark away.
    Redraw(RedrawControlStrip);
    Redraw(Redraw3DView);
    // Not kept is no reason to stop the user: the view has turned all the same.
    (void)KeepLook(LookDirection);
}
