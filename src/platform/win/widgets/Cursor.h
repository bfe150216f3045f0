#pragma once
// Cursors: the system's arrow and hourglass. SetCursor shows a cursor over every window of the
// program until another is set.

#include "win/messaging/WinTypes.h"

// The system cursor `id` (IDC_ARROW, IDC_WAIT) when `instance` is null; no program cursors exist,
// so any other request gives the null handle.
HCURSOR LoadCursor(HINSTANCE instance, int id);

// Shows `cursor` (null: the arrow) and returns the cursor shown before.
HCURSOR SetCursor(HCURSOR cursor);
