#pragma once
// Replacing several files as one change: every file is replaced, or none is.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fileio/Result.h"

namespace fileio {

struct PendingFile {
    std::string path;
    std::span<const std::uint8_t> bytes;
};

// Writes every file to a temporary file beside it and flushes it to disk; only when all are
// written are they renamed into place. A failure before the renames (a full disk, a read-only
// file, a directory that may not be written) removes the temporary files and leaves every old
// file as it was; the reason names every file concerned. A file replaced keeps its permissions;
// a new one is readable by all.
Status WriteFileSet(const std::vector<PendingFile>& files);

namespace test {

// Makes writing the file at `index` of the next set fail as the system would with `error`
// (ENOSPC for a full disk), once.
void FailNextFileSetWrite(std::size_t index, int error);

}  // namespace test

}  // namespace fileio
