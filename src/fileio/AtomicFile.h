#pragma once
// Replacing a whole file so that readers see either the old file or the complete new one.

#include <cstdint>
#include <span>
#include <string>

#include "fileio/Result.h"

namespace fileio {

// Writes `bytes` to a temporary file in the same directory as `path`, flushes it to disk and
// renames it over `path`. On failure the temporary file is removed, `path` is untouched and the
// reason names what could not be done.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace fileio
