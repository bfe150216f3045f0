#pragma once
// Replacing a whole file so that readers see either the old file or the complete new one.

#include <cstdint>
#include <span>
#include <string>

#include "fileio/Result.h"

namespace fileio {

// Writes `bytes` to a temporary file in the same directory as `path`, flushes it to disk and
// renames it over `path`. A file replaced keeps its permissions; a new one is readable by all.
// An existing file that nobody may write is left alone: the user protected it. On failure the
// temporary file is removed, `path` is untouched and the reason names what could not be done.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

namespace test {

// The steps of a replacement, for tests of what a failure at each one leaves behind.
enum class ReplaceStep { CreateTemporary, Write, Flush, Rename };

// Makes the next replacement fail at `step` as the system would with `error` (ENOSPC for a full
// disk, EACCES for a directory that may not be written), once.
void FailNextReplacement(ReplaceStep step, int error);

}  // namespace test

}  // namespace fileio
