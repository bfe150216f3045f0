#pragma once
// Pictures among the program's resources: bitmaps by number and icons by name, embedded at build
// time. A resource that was not embedded gives the null handle.

#include <string_view>

#include "gdi/Handles.h"
#include "win/messaging/WinTypes.h"

// A new bitmap holding resource bitmap `id` (a number such as 101); the caller deletes it with
// DeleteObject.
HBITMAP LoadBitmap(HINSTANCE instance, int id);

// The icon resource `name` ("ZELK"; names are not case-sensitive).
HICON LoadIcon(HINSTANCE instance, const char* name);
