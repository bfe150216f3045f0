#pragma once
// A tool that writes a file first removes what earlier runs, killed while writing, left beside it.

#include <string>

namespace orovia::tools {

// Removes the stale temporaries in the directory `output` is written to (see
// fileio::RemoveStaleTemporaries); those a running writer holds stay. Standard output ("-")
// has none.
void RemoveStaleTemporariesBeside(const std::string& output);

}  // namespace orovia::tools
