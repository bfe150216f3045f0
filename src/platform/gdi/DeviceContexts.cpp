// Device contexts: memory DCs, surface DCs for the window layer, and their drawing state.

#include "DeviceContexts.h"
#include "DrawingObjects.h"
#include "Surface.h"
#include "gdi/internal/Registry.h"

using namespace gdi::detail;

namespace {

// A new device context with the default pen, brush and font selected, drawing on `target`
// (a memory DC gets the default 1 x 1 bitmap instead).
HDC AddDC(bool memory, gdi::Bitmap* target) {
    Registry& r = TheRegistry();
    auto context = std::make_unique<DeviceContext>();
    context->memory = memory;
    context->target = target;
    const HDC dc{r.dcs.Add(std::move(context))};
    SelectObject(dc, HPEN{r.stock[BLACK_PEN]});
    SelectObject(dc, HBRUSH{r.stock[WHITE_BRUSH]});
    SelectObject(dc, HFONT{r.stock[SYSTEM_FONT]});
    if (memory) SelectObject(dc, r.defaultBitmap);
    return dc;
}

// Deselects everything a DC holds and frees it; reports misuse for a bad handle.
bool RemoveDC(HDC dc) {
    Registry& r = TheRegistry();
    DeviceContext* context = FindDC(dc);
    if (context == nullptr) return false;
    const auto release = [](auto* object) {
        if (object != nullptr && object->selections > 0) --object->selections;
    };
    release(r.pens.Find(context->pen.value));
    release(r.brushes.Find(context->brush.value));
    release(r.fonts.Find(context->font.value));
    release(r.bitmaps.Find(context->bitmap.value));
    return r.dcs.Remove(dc.value);
}

}  // namespace

HDC CreateCompatibleDC(HDC dc) {
    // A null dc is accepted, but a non-null one must be known. It is only checked; nothing is
    // copied from it.
    if (dc && FindDC(dc) == nullptr) return HDC{};
    return AddDC(true, nullptr);
}

bool DeleteDC(HDC dc) {
    return RemoveDC(dc);
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    if (dc && FindDC(dc) == nullptr) return HBITMAP{};
    // Checked before the casts below, where a negative size would turn into a huge unsigned one.
    if (width <= 0 || height <= 0) return HBITMAP{};
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return gdi::AdoptBitmap(gdi::Bitmap(width, height, 0, TakeSparePixels(count)));
}

// Only the two modes named here can be set, and neither is 0, so a result of 0 means that nothing
// changed.
int SetROP2(HDC dc, int mode) {
    DeviceContext* context = FindDC(dc);
    if (context == nullptr) return 0;
    if (mode != R2_COPYPEN && mode != R2_XORPEN) return 0;
    const int old = context->rop2;
    context->rop2 = mode;
    return old;
}

int SetBkMode(HDC dc, int mode) {
    DeviceContext* context = FindDC(dc);
    if (context == nullptr) return 0;
    if (mode != OPAQUE && mode != TRANSPARENT) return 0;
    const int old = context->bkMode;
    context->bkMode = mode;
    return old;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    DeviceContext* context = FindDC(dc);
    if (context == nullptr) return CLR_INVALID;
    const COLORREF old = context->bkColor;
    // Clearing the top byte turns 0xFF123456 into 0x00123456, so no colour set here can equal
    // CLR_INVALID, the failure result.
    context->bkColor = color & 0x00FFFFFF;
    return old;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    DeviceContext* context = FindDC(dc);
    if (context == nullptr) return CLR_INVALID;
    const COLORREF old = context->textColor;
    context->textColor = color & 0x00FFFFFF;
    return old;
}

// The flags are stored unchecked. A result of 0 may be a failure or the previous TA_LEFT | TA_TOP.
unsigned SetTextAlign(HDC dc, unsigned align) {
    DeviceContext* context = FindDC(dc);
    if (context == nullptr) return 0;
    const unsigned old = context->textAlign;
    context->textAlign = align;
    return old;
}

namespace gdi {

// The DC holds a plain pointer to the target, so the bitmap must outlive its use through the DC.
HDC CreateSurfaceDC(Bitmap* target) {
    if (target == nullptr) return HDC{};
    return AddDC(false, target);
}

void ReleaseSurfaceDC(HDC dc) {
    RemoveDC(dc);
}

// Replaces any earlier clip instead of intersecting with it; ResetClipRect removes it.
void SetClipRect(HDC dc, const RECT& clip) {
    if (DeviceContext* context = FindDC(dc)) context->clip = clip;
}

void ResetClipRect(HDC dc) {
    if (DeviceContext* context = FindDC(dc)) context->clip.reset();
}

std::vector<RECT> DrawnAreas(HDC dc) {
    const DeviceContext* context = TheRegistry().dcs.Find(dc.value);
    return context != nullptr ? context->drawn.Rects() : std::vector<RECT>{};
}

Bitmap* TargetOf(HDC dc) {
    const DeviceContext* context = TheRegistry().dcs.Find(dc.value);
    return context != nullptr ? context->target : nullptr;
}

HBITMAP AdoptBitmap(Bitmap&& bitmap) {
    auto object = std::make_unique<BitmapObject>();
    object->bitmap = std::move(bitmap);
    return HBITMAP{TheRegistry().bitmaps.Add(std::move(object))};
}

Bitmap* BitmapOf(HBITMAP bitmap) {
    BitmapObject* object = TheRegistry().bitmaps.Find(bitmap.value);
    return object != nullptr ? &object->bitmap : nullptr;
}

}  // namespace gdi
