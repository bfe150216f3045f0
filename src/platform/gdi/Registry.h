#pragma once
// The tables of all drawing objects and device contexts, the stock objects, and the lookups the
// drawing calls share. One instance for the program, used from the user-interface thread.

#include "GdiConstants.h"
#include "Handles.h"
#include "ObjectTable.h"
#include "Objects.h"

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

    Registry();
};

Registry& registry();

// Counts a refused call; asserts in debug builds. `what` names the mistake.
void ReportMisuse(const char* what);

// The device context behind a handle; reports misuse and returns nullptr for a bad one.
DeviceContext* FindDC(HDC dc);

// A new device context with the default pen, brush and font selected, drawing on `target`
// (a memory DC gets the default 1 x 1 bitmap instead).
HDC AddDC(bool memory, Bitmap* target);

// Deselects everything a DC holds and frees it; reports misuse for a bad handle.
bool RemoveDC(HDC dc);

}  // namespace gdi::detail
