#pragma once
// The elevations of a close-up cell as a text file: a centred heading, then four blocks of 15
// columns by 60 rows, each sample in hundreds of feet ("   -" for 0), rows and columns labelled
// with their minutes. Lines end in CR LF.

#include <string>

#include "CloseUpState.h"
#include "fileio/Result.h"

// The whole file. Reads the cell's samples with substitution in the order they are written, so a
// marker sample continues the value written before it.
std::string ElevationText(const CloseUpState& cell);

// Replaces `path` with the cell's text, whole or not at all.
fileio::Status WriteElevationText(const std::string& path, const CloseUpState& cell);
