#pragma once
// The frame a window's style gives it, so that the outer size the program asks for becomes the
// client size it expects: a sizing frame of 4 pixels or a border of 1 on each side, a caption
// bar of 19 and a menu bar of 19. A 595 x 420 overlapped window with a menu has a 587 x 374 client.

#include "WinTypes.h"

namespace win {

struct ClientSize {
    int width = 0;
    int height = 0;
    bool operator==(const ClientSize&) const = default;
};

constexpr int SizingFrame = 4;
constexpr int Border = 1;
constexpr int CaptionHeight = 19;
constexpr int MenuBarHeight = 19;

// What the frame, caption and menu bar take from the outer size, across and down.
constexpr ClientSize FrameExtent(DWORD style, bool hasMenu) {
    int edge = 0;
    if (style & WS_THICKFRAME)
        edge = SizingFrame;
    else if (style & (WS_BORDER | WS_DLGFRAME))
        edge = Border;
    int height = 2 * edge;
    if ((style & WS_CAPTION) == WS_CAPTION) height += CaptionHeight;
    if (hasMenu) height += MenuBarHeight;
    return {2 * edge, height};
}

constexpr ClientSize ClientSizeFor(DWORD style, bool hasMenu, int outerWidth, int outerHeight) {
    const ClientSize frame = FrameExtent(style, hasMenu);
    const int width = outerWidth - frame.width;
    const int height = outerHeight - frame.height;
    return {width > 0 ? width : 0, height > 0 ? height : 0};
}

// The outer size that gives a window of this style the client size asked for.
constexpr ClientSize OuterSizeFor(DWORD style, bool hasMenu, int clientWidth, int clientHeight) {
    const ClientSize frame = FrameExtent(style, hasMenu);
    return {clientWidth + frame.width, clientHeight + frame.height};
}

}  // namespace win
