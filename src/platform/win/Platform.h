#pragma once
// Start of a program on the window stand-in: the platform is set up, the program's resources
// installed, and the program's entry called with its start-up values as the system would.

#include "Resources.h"
#include "WinTypes.h"

namespace win {

using ProgramEntry = int (*)(HINSTANCE instance, HINSTANCE prevInstance, const char* commandLine,
                             int cmdShow);

// Returns the entry's result, the program's exit code.
int RunProgram(int& argc, char** argv, const ResourceSet& resources, ProgramEntry entry);

}  // namespace win
