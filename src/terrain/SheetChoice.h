#pragma once
// Which 10 x 5 degree sheet serves a position, and which map files make it up. Sheets have their
// west edge on a whole degree from 115 to 125 W and their north edge on one from 35 to 50 N.

#include <cstdint>

#include "MapFileSlot.h"

enum SheetChoiceResult : std::int16_t { SheetFound = 0, NoSheet = 1 };

// Proposes the sheet whose north-west corner lies 3 degrees north and 5 west of the position
// (whole degrees N and W), clamped to the map's range, as the candidate sheet (north edge and west
// edge), and fills the four slots with its files. With NoSheet (the position lies east of every
// sheet) the candidate is left as computed and the slots as they were.
SheetChoiceResult ChooseSheet(std::int16_t latitude, std::int16_t longitude,
                              std::int16_t& candidateLatitude, std::int16_t& candidateLongitude,
                              MapFileSlots& slots);
