#pragma once
// Replacing a whole file so that readers see either the old file or the complete new one.

#include <cstdint>
#include <span>
#include <string>

#include "fileio/Result.h"

namespace fileio {

// Writes `bytes` to a temporary file in the same directory as the file replaced, flushes it to
// disk and renames it over that file. Only a regular file is replaced: a device, a pipe or a
// directory at `path` is refused. A symbolic link to a regular file keeps being the link: the file
// it names is replaced. A file replaced keeps its permissions; a new one gets what the umask
// allows. An existing file that nobody may write is left alone: the user protected it. Stale
// temporaries of the same file, left by a writer that was killed, are removed first. On failure
// the temporary file is removed, `path` is untouched and the reason names what could not be done.
Status WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// The file that WriteFileAtomically(path) would replace or create: `path` itself, or, when it is
// a symbolic link, the regular file it leads to. Fails when that is anything but a regular file
// or a name not yet taken (a link to nothing is refused too), naming what stands there.
Result<std::string> TargetOfReplacement(const std::string& path);

// A new temporary ".NAME.XXXXXX" beside `target`, with the permissions the umask allows, locked
// for as long as its descriptor stays open, so that RemoveStaleTemporaries leaves it alone. The
// descriptor, or -1 with errno set.
int CreateLockedTemporary(const std::string& target, std::string& name);

// Removes the temporaries ".NAME.XXXXXX" in `directory` that a killed writer left behind; one that
// a running writer holds is kept. NAME is that of a file the program or its tools write
// (settings, palettes, map files, text exports, pictures, GeoTIFFs). Returns how many were removed.
int RemoveStaleTemporaries(const std::string& directory);

namespace test {

// The steps of a replacement, for tests of what a failure at each one leaves behind.
enum class ReplaceStep { CreateTemporary, Write, Flush, Rename };

// Makes the next replacement fail at `step` as the system would with `error` (ENOSPC for a full
// disk, EACCES for a directory that may not be written), once.
void FailNextReplacement(ReplaceStep step, int error);

}  // namespace test

}  // namespace fileio
