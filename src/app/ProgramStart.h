#pragma once
// Where the bundled map files and the help document are installed: found by the program itself
// (BundledPlaces.h), or told by the launcher. Given the bundled maps, the program works in the
// per-user working directory and seeds it first; without them it works in the current
// directory, as started.

#include <string>

namespace app {

struct StartOptions {
    std::string seedFrom;  // directory of the bundled map files; empty: use the current directory
    std::string helpFrom;  // directory of the help document; empty: the current directory
};

// Enters and seeds the working directory and points the help viewer at the help document.
// Every failure is shown in a message box. False when the program cannot start: there is no
// working directory it may use.
bool PrepareStart(const StartOptions& options);

}  // namespace app
