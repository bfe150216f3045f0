#pragma once
// Where the bundled map files and the help document lie, found from the program's own place, so
// that the program started by itself, from anywhere, works as the launcher starts it.

#include "app/ProgramStart.h"

namespace app {

// An installed program (in its libexec folder) finds both in the installation's share folder;
// a program run where it was built finds them in the checkout it was built from.
StartOptions BundledPlaces();

}  // namespace app
