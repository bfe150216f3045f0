#pragma once
// The contour interval: a list of "Off" and the intervals offered, the current one chosen when
// it opens. OK leaves the interval of the line chosen (0 for "Off") in the caller's variable;
// Cancel leaves the variable as it was.

#include "win/classlib/Dialog.h"

class TListBox;

class TContourIntervalDialog : public TDialog {
public:
    TContourIntervalDialog(TWindowsObject* parent, int* feet);

    void Ok(TMessage& msg) override;

protected:
    void SetupWindow() override;

private:
    TListBox* list_;
    int* feet_;
};

// The interval on each line of the list, in feet, the first (0) "Off".
constexpr int ContourIntervalLines[] = {0, 200, 500, 1000, 2000};
