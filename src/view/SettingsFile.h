#pragma once
// The settings file "zelk.ini": the sheet origin, focus centre, focus width and exaggeration kept
// from one run to the next, as six 16-bit integers, least significant byte first.

#include "ViewState.h"
#include "fileio/Result.h"

constexpr const char* SettingsFileName = "zelk.ini";

// Reads the six values from `path` into the view state. A missing or unreadable file gives the
// defaults (sheet 50 N 125 W, centre column 300, row 150, 100 miles, exaggeration 1); a file
// shorter than 12 bytes gives the defaults for the values it lacks. The focus width is clamped to
// 30..300 miles, the exaggeration to 1..50 and the focus centre to the grid; the sheet origin is
// taken as it is (the sheet choice brings it in). Nothing is reported.
void ReadSettingsFile(ViewState& view, const char* path = SettingsFileName);

// Writes the six values of the view state to `path`, replacing the file whole: a write that fails
// leaves the previous file as it was and says why.
fileio::Status WriteSettingsFile(const ViewState& view, const char* path = SettingsFileName);
