#pragma once
// What a window is made with: its class (style, icon, cursor, background) and its creation
// attributes (position, size, style, menu).

#include <string>

#include "WinTypes.h"
#include "gdi/GdiTypes.h"

constexpr int CW_USEDEFAULT = static_cast<int>(0x8000);

// What a window class gives every window made from it.
struct WNDCLASS {
    UINT style = 0;                    // CS_ flags; CS_DBLCLKS makes double clicks arrive
    HICON hIcon;                       // shown in the frame; null for the platform's own
    HCURSOR hCursor;                   // null for the arrow
    COLORREF background = 0x00FFFFFF;  // fills newly exposed client pixels
    std::string className;
};

// Creation attributes: outer window position and size in screen pixels, style, menu name.
struct TWindowAttr {
    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    DWORD Style = 0;
    int X = CW_USEDEFAULT;
    int Y = CW_USEDEFAULT;
    int W = CW_USEDEFAULT;
    int H = CW_USEDEFAULT;
    std::string Menu;  // resource name, empty for none
    int Id = 0;
    // NOLINTEND(readability-identifier-naming)
};
