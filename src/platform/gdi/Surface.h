#pragma once
// The bridge between the drawing stand-in and the window layer: device contexts that draw onto
// bitmaps owned by someone else (a window's client bitmap), and bitmap handles made from
// ready-made pictures (resources).

#include <vector>

#include "Bitmap.h"
#include "GdiTypes.h"
#include "Handles.h"

namespace gdi {

// A device context drawing onto `target`, which the caller owns and keeps alive until the DC is
// released. The clip rectangle starts as the target's bounds. Returns the null handle for a null
// target.
HDC CreateSurfaceDC(Bitmap* target);

// Frees a DC made by CreateSurfaceDC (DeleteDC does the same). The target bitmap is untouched.
void ReleaseSurfaceDC(HDC dc);

// Limits drawing on `dc` to `clip` (e.g. the area being painted). The rectangle is kept as
// given and intersected with the current target's bounds at each drawing call.
void SetClipRect(HDC dc, const RECT& clip);

// Forgets the clip rectangle: drawing reaches the whole target again.
void ResetClipRect(HDC dc);

// What drawing through a surface DC has changed since it was made: rectangles (possibly
// overlapping, at most a few) that hold every pixel a drawing call could have reached. Empty for
// a DC that drew nothing, a memory DC or a bad handle.
std::vector<RECT> DrawnAreas(HDC dc);

// The bitmap `dc` currently draws on: the surface of a surface DC, the selected bitmap of a
// memory DC. nullptr for a bad handle.
Bitmap* TargetOf(HDC dc);

// A bitmap handle owning `bitmap`, freed by DeleteObject like any other bitmap.
HBITMAP AdoptBitmap(Bitmap&& bitmap);

// The bitmap behind a handle; nullptr for a null, deleted or foreign handle.
Bitmap* BitmapOf(HBITMAP bitmap);

}  // namespace gdi
