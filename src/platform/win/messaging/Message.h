#pragma once
// The message record handed to handlers: which window, which message, and its two parameters.

#include <cstdint>

#include "WinTypes.h"

struct TMessage {
    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    HWND Receiver;
    UINT Message = 0;
    WPARAM WParam = 0;
    LPARAM LParam = 0;
    LRESULT Result = 0;
    // NOLINTEND(readability-identifier-naming)

    // The long parameter's halves as signed 16-bit values: the client position of a mouse
    // message (x low, y high), the client size of a size message (width low, height high).
    std::int16_t LParamLo() const { return static_cast<std::int16_t>(LOWORD(LParam)); }
    std::int16_t LParamHi() const { return static_cast<std::int16_t>(HIWORD(LParam)); }
};
