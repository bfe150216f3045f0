#pragma once
// What the main window keeps for the viewshed on its map: whether the next press on the map
// picks the observer, where the observer stands and how high the eye is, the newest pointer
// position waiting to carry the observer while Shift is held, and the viewshed worked out.

#include <cstdint>
#include <memory>

#include "terrain/Viewshed.h"
#include "win/messaging/WinTypes.h"

// Posted to the main window when a pointer move with Shift is waiting to carry the observer;
// the number after the main window's ShowTurnMessage.
constexpr UINT WM_FOLLOWPOINTER = WM_USER + 2;

struct ViewshedShading {
    bool picking = false;  // the next press on the map picks the observer
    bool shown = false;    // the map shades what cannot be seen from the observer
    double latitude = 0;   // the observer, degrees N and W
    double longitudeWest = 0;
    bool heightRead = false;  // the observer height has been read from the preferences file
    double observerMetres = 2;
    std::uint64_t computedFor = 0;  // the generation of the grid the viewshed was worked out on
    // The newest pointer position waiting to be followed, and whether a message is on its way
    // to follow it: moves that come meanwhile only replace the position.
    int followX = 0;
    int followY = 0;
    bool followPosted = false;
    int computations = 0;  // viewsheds worked out since the start
    std::unique_ptr<Viewshed> viewshed = std::make_unique<Viewshed>();

    // Picking, or a viewshed shown: Shift and the pointer carry the observer.
    bool Active() const { return picking || shown; }
};
