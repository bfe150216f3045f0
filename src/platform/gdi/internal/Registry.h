#pragma once
// The tables of all drawing objects and device contexts, the stock objects, and the lookups the
// drawing calls share. One instance for the program, used from the user-interface thread.

#include <cstddef>
#include <vector>

#include "ObjectTable.h"
#include "Objects.h"
#include "gdi/GdiConstants.h"
#include "gdi/GdiTypes.h"
#include "gdi/Handles.h"

namespace gdi::detail {

struct Registry {
    ObjectTable<Pen, ObjectKind::Pen> pens;
    ObjectTable<Brush, ObjectKind::Brush> brushes;
    ObjectTable<Font, ObjectKind::Font> fonts;
    ObjectTable<BitmapObject, ObjectKind::Bitmap> bitmaps;
    ObjectTable<DeviceContext, ObjectKind::DeviceContext> dcs;

    // Stock objects by GetStockObject number; null where a number names nothing.
    std::array<HGDIOBJ, 17> stock{};
    HBITMAP defaultBitmap;   // what a new memory DC has selected: 1 x 1, black
    int stockCount[5] = {};  // stock pens, brushes, fonts, bitmaps (excluded from live counts)
    int misuses = 0;
    LargeBuffer<COLORREF> sparePixels;  // see KeepSparePixels

    Registry();
};

// Inline so that the lookups of every drawing call need no call to reach it.
inline Registry& TheRegistry() {
    static Registry instance;
    return instance;
}

// Counts a refused call; asserts in debug builds. `what` names the mistake.
void ReportMisuse(const char* what);

// The device context behind a handle; reports misuse and returns nullptr for a bad one. Inline:
// every drawing call starts with it, SetPixel ninety thousand times for one overview image.
inline DeviceContext* FindDC(HDC dc) {
    DeviceContext* context = TheRegistry().dcs.Find(dc.value);
    if (context == nullptr) ReportMisuse("bad device context");
    return context;
}

// The pixel memory of the last large bitmap deleted is kept for the next bitmap made: a view
// that makes and deletes an off-screen surface at every drawing then reuses memory already mapped
// in, instead of having the system map in and clear fresh pages each time.
void KeepSparePixels(LargeBuffer<COLORREF>&& pixels);
// The kept memory when it holds `count` pixels without wasting more than half of it; otherwise
// nothing (and the kept memory stays for a later bitmap).
LargeBuffer<COLORREF> TakeSparePixels(std::size_t count);

}  // namespace gdi::detail
