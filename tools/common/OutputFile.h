#pragma once
// Where a tool writes what it made: a file, replaced whole, or standard output for "-", as GIS
// tools take it.

#include <cstdint>
#include <span>
#include <string>

#include "fileio/Result.h"

namespace orovia::tools {

constexpr const char* StandardOutputName = "-";

bool IsStandardOutput(const std::string& path);

// Writes `bytes` to `path`, replacing the file whole (see fileio::WriteFileAtomically), or for
// "-" to standard output; a terminal there is refused, since the bytes are not text to read.
fileio::Status WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace orovia::tools
