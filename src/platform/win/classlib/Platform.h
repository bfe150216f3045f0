#pragma once
// Start of a program on the window stand-in: the platform is set up, the program's resources
// installed, and the program's entry called with its start-up values as the system would.

#include "win/messaging/Resources.h"
#include "win/messaging/WinTypes.h"

namespace win {

using ProgramEntry = int (*)(HINSTANCE instance, HINSTANCE prevInstance, const char* commandLine,
                             int cmdShow);

// Where the program's windows appear: on the user's screen, or only in memory, for programs that
// draw pictures without a display.
enum class Display { Screen, Offscreen };

// Returns the entry's result, the program's exit code. On the screen, when no display can be
// opened, says so in one line on standard error ("NAME: cannot open a display (...)", NAME
// the program's file name) and ends the program with status 1.
int RunProgram(int& argc, char** argv, const ResourceSet& resources, ProgramEntry entry,
               Display display = Display::Screen);

}  // namespace win
