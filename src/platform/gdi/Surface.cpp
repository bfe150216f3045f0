#include "Surface.h"

// Bodies follow with the object tables.
namespace gdi {

HDC CreateSurfaceDC(Bitmap*) {
    return HDC{};
}
void ReleaseSurfaceDC(HDC) {}
void SetClipRect(HDC, const RECT&) {}
void ResetClipRect(HDC) {}
Bitmap* TargetOf(HDC) {
    return nullptr;
}
HBITMAP AdoptBitmap(Bitmap&&) {
    return HBITMAP{};
}
Bitmap* BitmapOf(HBITMAP) {
    return nullptr;
}

}  // namespace gdi
