#pragma once
// The state of a run that the main window owns and its views read: the view state, the client
// size and panel rectangles of the display mode, the options, the drift flag and the 3D view's
// colours. The main window is this state plus the window; the views and readouts take it
// without needing the window itself.

#include <cstdint>

#include "ReliefBlend.h"
#include "gdi/GdiTypes.h"
#include "palette/Palettes.h"
#include "view/Rect16.h"
#include "view/ViewState.h"

class Viewshed;

struct MainWindowState : ViewState, PaletteSelection {
    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    // Client area size in pixels; 587 x 374 until the first size message.
    std::int16_t ClientWidth = 587;
    std::int16_t ClientHeight = 374;

    // Panel rectangles in client pixels.
    Rect16 View3DRect;
    Rect16 LocatorRect;
    Rect16 TopoRect;

    // Colours of the 3D view.
    COLORREF LandFillColor = 0x00C0C0C0;
    COLORREF BackgroundColor = 0x00FFFFFF;
    COLORREF LineColor = 0x00000000;

    std::int16_t Drifting = 0;
    // Turning by small steps (a drag, Shift with a bracket): quick redraws without the wait
    // cursor and status lines, as while drifting.
    std::int16_t Turning = 0;

    // Options (the Options menu toggles).
    std::int16_t ShowColors = 0;
    std::int16_t ShowCities = 0;
    std::int16_t ShowMarkings = 0;
    std::int16_t AutoScale = 1;

    // Relief (the Terrain menu): the map and the coloured 3D view lit by the ground's shade,
    // and contour lines every ContourFeet feet (0: none).
    std::int16_t ShowHillshade = 0;
    std::int16_t ContourFeet = 0;
    ReliefBlend Blend = ReliefBlend::Igor;

    std::int16_t HelpOpened = 0;

    // Display mode: both 0 is the main view; never both 1.
    std::int16_t Expanded3D = 0;
    std::int16_t ExpandedTopo = 0;

    // What the topographic map shades as hidden from the observer (fractional samples of the
    // loaded sheet); none when null.
    const Viewshed* ShownViewshed = nullptr;
    double ObserverRow = 0;
    double ObserverColumn = 0;
    // NOLINTEND(readability-identifier-naming)
};
