#pragma once
// How far a window may be magnified and still lie wholly within the free area of its screen (the
// screen less the window manager's panels), its frame included: a client area of client pixels
// shown n times as large, the menu bar above it (as high as it is at that width, since a narrow
// one wraps), and the window manager's frame around both. Platform-internal.

#include <functional>

#include "win/messaging/FrameMetrics.h"

namespace win {

// What the window manager's frame adds on each side of the window, in screen pixels.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The largest factor from 1 to MaxMagnification that fits `area`; 1 when none does.
int LargestFittingMagnification(ClientSize client, FrameMargins margins, ClientSize area,
                                const std::function<int(int width)>& menuBarHeight);

// The free area the test seam makes windows believe in where the platform has no screen of its
// own (the offscreen platform); 0 x 0 when none is pretended and nothing limits magnification.
ClientSize PretendedScreenArea();
void PretendScreenArea(ClientSize area);

}  // namespace win
