#pragma once
// Specify Latitude / Longitude: two edit boxes of at most 6 characters each, filled from and, on
// OK, copied back into two 7-character texts that lie one after the other (the transfer buffer).

#include "win/classlib/Dialog.h"

class TLatLongDialog : public TDialog {
public:
    // `texts`: the latitude text followed at once by the longitude text, 7 bytes each.
    TLatLongDialog(TWindowsObject* parent, int resourceId, char* texts);
};
