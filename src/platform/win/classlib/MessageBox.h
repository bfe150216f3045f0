#pragma once
// Message boxes: a text, a caption, one button set and an optional icon (MB_ flags).

#include "win/messaging/WinTypes.h"

// Shows the box modally and returns the button chosen (IDOK, IDCANCEL, IDYES, IDNO, IDRETRY,
// IDABORT, IDIGNORE). Closing the box without a button gives the set's cancelling answer.
int MessageBox(HWND owner, const char* text, const char* caption, UINT style);
