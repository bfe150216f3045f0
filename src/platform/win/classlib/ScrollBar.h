#pragma once
// A horizontal scroll bar. It moves itself on every scroll action, always within its range: by
// LineMagnitude for an arrow, by PageMagnitude for a press in the track, and with the thumb while
// it is dragged. It tells its dialog only when an action ends (the mouse button or the key is
// released), with the notification code SB_ENDSCROLL, so while the thumb is dragged the dialog
// has heard nothing yet. The range starts as 0..100.

#include "Control.h"
#include "win/messaging/DialogConstants.h"

// What a scroll bar transfers.
struct TScrollBarData {
    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    int LowValue = 0;
    int HighValue = 0;
    int Position = 0;
    // NOLINTEND(readability-identifier-naming)
};

class TScrollBar : public TControl {
public:
    TScrollBar(TWindowsObject* parent, int resourceId, TModule* module = nullptr);

    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    int LineMagnitude = 1;
    int PageMagnitude = 10;
    // NOLINTEND(readability-identifier-naming)

    void SetRange(int low, int high);
    void GetRange(int& low, int& high);
    // Clamps `position` into the range; the thumb moves only when the position changes.
    void SetPosition(int position);
    int GetPosition();
    // Moves the position by `delta` (clamped) and returns the new position.
    int DeltaPos(int delta);

    WORD Transfer(void* buffer, WORD direction) override;

protected:
    void SetupWindow() override;
};
