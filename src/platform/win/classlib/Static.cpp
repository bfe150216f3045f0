#include "Static.h"

#include <cstring>
#include <string>

#include "win/widgets/internal/WindowText.h"

TStatic::TStatic(TWindowsObject* parent, int resourceId, UINT textLen, TModule* module)
    : TControl(parent, resourceId, module), TextLen(textLen) {
    EnableTransfer();
}

void TStatic::SetText(const char* text) {
    SetWindowText(HWindow, text);
}

int TStatic::GetText(char* buffer, int maxChars) {
    return GetWindowText(HWindow, buffer, maxChars);
}

int TStatic::GetTextLen() {
    return GetWindowTextLength(HWindow);
}

WORD TStatic::Transfer(void* buffer, WORD direction) {
    if (TextLen == 0 || !buffer) return static_cast<WORD>(TextLen);
    auto* text = static_cast<char*>(buffer);
    if (direction == TF_GETDATA) {
        GetText(text, static_cast<int>(TextLen));
    } else if (direction == TF_SETDATA) {
        // The buffer's text ends at its terminator or at the room it has.
        const std::string value(text, strnlen(text, TextLen - 1));
        SetText(value.c_str());
    }
    return static_cast<WORD>(TextLen);
}
