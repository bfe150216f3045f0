#pragma once
// Reading a whole small file into memory, bounded.

#include <cstddef>
#include <string>

#include "fileio/Result.h"

namespace fileio {

// The bytes of `path` when it is a regular file of at most `limit` bytes. Anything else fails
// with a reason naming the file: a device or a pipe (which could feed or block the reader for
// ever), a directory, a file too large, or one that cannot be opened or read.
Result<std::string> ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace fileio
