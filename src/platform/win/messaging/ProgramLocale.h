#pragma once
// The C library's locale while the program runs. The toolkit's application object sets it from
// the desktop; this takes back what must not follow the desktop's language.

namespace win {

// Numbers read and written through the C library keep the decimal point, and its error texts
// stay in English, the language of every message they appear in. Case mapping and the rest stay
// the desktop's. Called once the application object exists (RunProgram does).
void KeepProgramLocale();

}  // namespace win
