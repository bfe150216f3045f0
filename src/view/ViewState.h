#pragma once
// What terrain is shown: the loaded sheet, the focus area and how large it is, how much the 3D
// view exaggerates heights, and the close-up cell. Fields of the main window; all integers are
// 16-bit and all stored floats single precision, as the window keeps them.

#include <cstddef>
#include <cstdint>

#include "Rect16.h"
#include "ViewDirection.h"
#include "terrain/MapFileSlot.h"

struct ViewState {
    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    std::int16_t SheetLatitude = 50;      // whole degrees N, north edge of the loaded sheet
    std::int16_t SheetLongitude = 125;    // whole degrees W, west edge of the loaded sheet
    std::int16_t CandidateLatitude = 0;   // sheet proposed before it is loaded
    std::int16_t CandidateLongitude = 0;  // equal to the sheet origin between operations
    MapFileSlots Slots{};                 // the map files of the last sheet chosen
    std::int16_t FocusColumn = 300;       // grid cells
    std::int16_t FocusRow = 150;          // grid cells
    float FocusLatitude = 0.0f;           // degrees N, set only by UpdateFocusArea
    float FocusLongitude = 0.0f;          // degrees W, set only by UpdateFocusArea
    std::int16_t CloseUpRow = 0;     // grid row just past the selected 1 x 1 degree cell; 0 = none
    std::int16_t CloseUpColumn = 0;  // grid column just past the selected cell; 0 = none
    std::int16_t FocusWidthMiles = 100;  // side of the focus area, 30 to 300
    std::int16_t Exaggeration = 1;       // vertical exaggeration of the 3D view, 1 to 50

    // Texts exchanged with the latitude/longitude dialog, terminator included. The dialog takes
    // them as one buffer: the longitude text follows the latitude text at once.
    char LatitudeText[7] = {'0'};
    char LongitudeText[7] = {'0'};

    std::int16_t DriftDirection = 4;  // 0 north, 1 east, 2 south, 3 west, 4 stopped

    Rect16 FocusRect;  // grid cells, set by UpdateFocusArea
    std::int16_t FocusWidthCells = 0;
    std::int16_t FocusHeightCells = 0;

    // Which way the 3D view looks; kept beside the settings file, not in it.
    ViewDirection LookDirection = ViewDirection::North;
    // Degrees clockwise beyond LookDirection, at least 0 and less than 90; 0 is the quarter view.
    double LookTurn = 0.0;
    // NOLINTEND(readability-identifier-naming)
};

static_assert(offsetof(ViewState, LongitudeText) == offsetof(ViewState, LatitudeText) + 7,
              "the latitude/longitude dialog transfers both texts as one buffer");
