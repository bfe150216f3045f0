#pragma once
// The state of a run that the main window owns and its views read: the view state, the client
// size and panel rectangles of the display mode, the options, the drift flag and the 3D view's
// colours. The main window is this state plus the window; the views and readouts take it
// without needing the window itself.

#include <cstdint>

#include "gdi/GdiTypes.h"
#include "palette/Palettes.h"
#include "view/Rect16.h"
#include "view/ViewState.h"

class Viewshed;

struct MainWindowState : ViewState, PaletteSelection {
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

    // Options (the Options menu toggles).
    std::int16_t ShowColors = 0;
    std::int16_t ShowCities = 0;
    std::int16_t ShowMarkings = 0;
    std::int16_t AutoScale = 1;

    std::int16_t HelpOpened = 0;

    // Display mode: both 0 is the main view; never both 1.
    std::int16_t Expanded3D = 0;
    std::int16_t ExpandedTopo = 0;

    // What the topographic map shades as hidden from the observer (fractional samples of the
    // loaded sheet); none when null.
    const Viewshed* ShownViewshed = nullptr;
    double ObserverRow = 0;
    double ObserverColumn = 0;
};
