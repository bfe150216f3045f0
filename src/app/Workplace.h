#pragma once
// The per-user working directory, where the viewer reads and writes its files: found from the
// environment, made when missing, entered, and seeded once with the bundled map files.

#include <string>
#include <vector>

#include "fileio/Result.h"

namespace app {

// OROVIA_HOME, else $XDG_DATA_HOME/orovia when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/orovia.
fileio::Result<std::string> WorkplacePath();

// Makes `directory` (and its parents) when missing and makes it the current directory. Fails,
// naming the directory and the reason, when it cannot be made or is not a directory.
fileio::Status EnterWorkplace(const std::string& directory);

// Copies each bundled map file and the city file ("*.dat") and the gazetteer ("places.txt") of
// `bundled` into the current directory unless the name is already taken there, so nothing the
// user has is overwritten. Each file is written whole or not at all. Returns one line for each file
// that could not be copied.
std::vector<std::string> SeedWorkplace(const std::string& bundled);

}  // namespace app
