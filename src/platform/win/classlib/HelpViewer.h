#pragma once
// The help viewer: a window of its own showing a help document (Markdown text) that the program
// names by file, opened at its start and closed on request.

#include <string>

#include "win/messaging/WinTypes.h"

// HELP_INDEX opens the document `helpFile` (a path, or a bare name in the current directory) in
// the help window, or brings the open window forward; HELP_QUIT closes the help window. A document
// that cannot be read is reported in a message box owned by `window`. False when the request
// could not be carried out.
bool WinHelp(HWND window, const char* helpFile, UINT command, DWORD data);

namespace win {

// Bare help file names are looked up in `directory` (where the program's help is installed)
// instead of the current directory.
void SetHelpDirectory(const std::string& directory);

// Whether the help window is open, and the text it shows (for tests).
bool HelpWindowIsOpen();
std::string HelpWindowText();

}  // namespace win
