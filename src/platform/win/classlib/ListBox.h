#pragma once
// A list box of text lines with at most one line selected. It tells its dialog when it gains or
// loses the keyboard focus (LBN_SETFOCUS, LBN_KILLFOCUS); with the style LBS_NOTIFY also when the
// user changes the selection (LBN_SELCHANGE) or double-clicks a line (LBN_DBLCLK). It takes no
// part in transfers.

#include "Control.h"

class TListBox : public TControl {
public:
    TListBox(TWindowsObject* parent, int resourceId, TModule* module = nullptr);

    // Appends a line; returns its position, or -1 when the list box has no window.
    int AddString(const char* text);
    int GetCount();
    // The position of the selected line, or -1 when none is selected.
    int GetSelIndex();
    // Selects line `index`, or none for -1. Returns the index, or -1 when there is no such line.
    int SetSelIndex(int index);
    // Copies line `index` with a terminator into `buffer`; returns its length, or -1 when there
    // is no such line.
    int GetString(char* buffer, int index);
    // Removes every line.
    void ClearList();
};
