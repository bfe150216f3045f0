#pragma once
// A one-line edit box. It accepts at most TextLen - 1 characters, and tells its dialog of every
// change of its text (EN_CHANGE, also when the program sets it) and of every gain and loss of
// the keyboard focus (EN_SETFOCUS, EN_KILLFOCUS).

#include "Static.h"

class TEdit : public TStatic {
public:
    TEdit(TWindowsObject* parent, int resourceId, UINT textLen, TModule* module = nullptr);

protected:
    void SetupWindow() override;
};
