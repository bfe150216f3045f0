#pragma once
// The records behind drawing-object and device-context handles. Pens, brushes and fonts never
// change after creation, so a device context may keep pointers to the ones selected into it
// (a selected object cannot be deleted).

#include <array>
#include <optional>
#include <string>

#include "DrawnArea.h"
#include "FontMapping.h"
#include "gdi/Bitmap.h"
#include "gdi/GdiConstants.h"
#include "gdi/GdiTypes.h"
#include "gdi/Handles.h"

namespace gdi::detail {

// What every drawing object carries besides its own data.
struct ObjectHeader {
    bool stock = false;  // made by the system, never freed
    int selections = 0;  // device contexts that have it selected
};

struct Pen : ObjectHeader {
    int style = PS_SOLID;
    int width = 1;  // pixels, at least 1
    COLORREF color = 0;
};

struct Brush : ObjectHeader {
    enum class Style { Null, Solid, Pattern };
    Style style = Style::Solid;
    COLORREF color = 0;
    // Pattern brushes: rows of patternWidth pixels, tiled from the surface origin.
    int patternWidth = 0;
    int patternHeight = 0;
    std::array<COLORREF, 64> pattern{};

    COLORREF ColorAt(int x, int y) const {
        if (style != Style::Pattern) return color;
        return pattern[static_cast<std::size_t>((y % patternHeight) * 8 + x % patternWidth)];
    }
};

// A brush for Fresh(): everything reset but the pattern cells, which only a pattern brush reads
// (and CreatePatternBrush makes its brushes new). Clearing them would cost more than the rest
// of a solid brush's creation.
inline void ResetForReuse(Brush& brush) {
    static_cast<ObjectHeader&>(brush) = ObjectHeader{};
    brush.style = Brush::Style::Solid;
    brush.color = 0;
    brush.patternWidth = 0;
    brush.patternHeight = 0;
}

struct Font : ObjectHeader {
    FontFace face;
};

struct BitmapObject : ObjectHeader {
    Bitmap bitmap;
};

struct DeviceContext {
    bool memory = false;       // made by CreateCompatibleDC: draws on its selected bitmap
    Bitmap* target = nullptr;  // where drawing lands; never null while the DC lives
    HPEN pen;
    HBRUSH brush;
    HFONT font;
    HBITMAP bitmap;  // memory DCs only
    const Pen* penObject = nullptr;
    const Brush* brushObject = nullptr;
    const Font* fontObject = nullptr;
    int rop2 = R2_COPYPEN;
    int bkMode = OPAQUE;
    COLORREF bkColor = 0x00FFFFFF;
    COLORREF textColor = 0;
    unsigned textAlign = TA_LEFT | TA_TOP;
    POINT position;
    std::optional<RECT> clip;  // intersected with the target's bounds when drawing
    // Surface DCs only: what their drawing changed, for the window to show again.
    mutable DrawnArea drawn;

    RECT DrawableArea() const {
        const RECT bounds{0, 0, target->Width(), target->Height()};
        return clip ? bounds.Intersect(*clip) : bounds;
    }
    // Every drawing call tells what it may have changed, clipped to the drawable area.
    void MarkDrawn(const RECT& area) const {
        if (!memory) drawn.Add(area);
    }
};

}  // namespace gdi::detail
