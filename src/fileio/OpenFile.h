#pragma once
// Opening the program's data files for reading.

#include <cstdio>

namespace fileio {

// Opens `path` for binary reading when it is a regular file. Anything else (a directory, a device,
// a pipe, which would block the reader) counts as missing: nullptr. The caller closes the file.
std::FILE* OpenForReading(const char* path);

}  // namespace fileio
