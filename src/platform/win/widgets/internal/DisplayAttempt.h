#pragma once
// The application object's connection to the display. When none can be opened the toolkit ends
// the program with a fatal message and an abort; the program says so in one line on standard
// error instead ("NAME: cannot open a display (what was tried); ...") and ends with status 1.
// The toolkit's warnings on the way, and what the display's own libraries write to standard
// error, are held back meanwhile and given on once the connection is made. Platform-internal.

namespace win {

// Before the application object is made, with the arguments it is given.
void StartDisplayAttempt(int argc, char** argv);
// Once it is made.
void EndDisplayAttempt();

}  // namespace win
