#pragma once
// A static text control: a label whose text the program sets and reads. It takes part in
// transfers (TextLen bytes: the text and its terminator).

#include "Control.h"
#include "win/messaging/DialogConstants.h"

class TStatic : public TControl {
public:
    // textLen: the room for the text with its terminator.
    TStatic(TWindowsObject* parent, int resourceId, UINT textLen, TModule* module = nullptr);

    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    UINT TextLen;
    // NOLINTEND(readability-identifier-naming)

    void SetText(const char* text);
    // Copies at most maxChars - 1 characters and a terminator into `buffer`; returns the number
    // of characters copied.
    int GetText(char* buffer, int maxChars);
    int GetTextLen();
    void Clear() { SetText(""); }

    WORD Transfer(void* buffer, WORD direction) override;
};
