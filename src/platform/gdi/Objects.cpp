// Creation, selection and deletion of pens, brushes, fonts and bitmaps.

#include <algorithm>

#include "DrawingObjects.h"
#include "gdi/internal/Registry.h"

using namespace gdi::detail;

namespace {

constexpr COLORREF ColorMask = 0x00FFFFFF;

// A null object is accepted because a context's slot may hold a handle that finds nothing; the
// count stops at zero.
template <class T>
void Deselect(T* object) {
    if (object != nullptr && object->selections > 0) --object->selections;
}

// Replaces a DC's selected object of one kind; returns the old handle. The new object must
// already have been found valid.
template <class Handle, class T>
Handle Swap(Handle& slot, const T*& cached, Handle handle, T* object, T* previous) {
    // Releasing before taking keeps reselection of the current object neutral: a count of 1 goes
    // to 0 and back to 1.
    Deselect(previous);
    ++object->selections;
    const Handle old = slot;
    slot = handle;
    cached = object;
    return old;
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) return HPEN{};
    auto pen = TheRegistry().pens.Fresh();
    pen->style = style;
    pen->width = std::max(width, 1);
    pen->color = color & ColorMask;
    return HPEN{TheRegistry().pens.Add(std::move(pen))};
}

HBRUSH CreateSolidBrush(COLORREF color) {
    auto brush = TheRegistry().brushes.Fresh();
    brush->color = color & ColorMask;
    return HBRUSH{TheRegistry().brushes.Add(std::move(brush))};
}

HBRUSH CreatePatternBrush(HBITMAP pattern) {
    const BitmapObject* source = TheRegistry().bitmaps.Find(pattern.value);
    if (source == nullptr) {
        ReportMisuse("pattern from a bad bitmap");
        return HBRUSH{};
    }
    const gdi::Bitmap& bits = source->bitmap;
    if (bits.Width() == 0 || bits.Height() == 0) return HBRUSH{};
    auto brush = std::make_unique<Brush>();
    brush->style = Brush::Style::Pattern;
    brush->patternWidth = std::min(bits.Width(), 8);
    brush->patternHeight = std::min(bits.Height(), 8);
    for (int y = 0; y < brush->patternHeight; ++y) {
        for (int x = 0; x < brush->patternWidth; ++x) {
            brush->pattern[static_cast<std::size_t>(y * 8 + x)] = bits.Pixel(x, y) & ColorMask;
        }
    }
    return HBRUSH{TheRegistry().brushes.Add(std::move(brush))};
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* description) {
    if (description == nullptr) return HBRUSH{};
    switch (description->lbStyle) {
        case BS_SOLID:
            return CreateSolidBrush(description->lbColor);
        case BS_NULL:
            // This hands out the shared stock brush instead of adding a new one to the table.
            return HBRUSH{GetStockObject(NULL_BRUSH)};
        case BS_PATTERN:
            // For this style lbHatch carries the bitmap's handle, and lbColor is ignored.
            return CreatePatternBrush(description->lbHatch);
        default:
            return HBRUSH{};
    }
}

HFONT CreateFont(int height, int /*width*/, int /*escapement*/, int /*orientation*/, int weight,
                 std::uint8_t italic, std::uint8_t /*underline*/, std::uint8_t /*strikeOut*/,
                 std::uint8_t /*charSet*/, std::uint8_t /*outPrecision*/,
                 std::uint8_t /*clipPrecision*/, std::uint8_t /*quality*/,
                 std::uint8_t /*pitchAndFamily*/, const char* faceName) {
    auto font = std::make_unique<Font>();
    font->face = gdi::MapFont(faceName != nullptr ? faceName : "", height, weight, italic != 0);
    return HFONT{TheRegistry().fonts.Add(std::move(font))};
}

HGDIOBJ GetStockObject(int object) {
    const Registry& r = TheRegistry();
    if (object < 0 || object >= static_cast<int>(r.stock.size())) return HGDIOBJ{};
    return r.stock[static_cast<std::size_t>(object)];
}

namespace {

template <class T, gdi::ObjectKind Kind>
bool DeleteFrom(ObjectTable<T, Kind>& table, std::uint64_t value) {
    const T* object = table.Find(value);
    if (object == nullptr) {
        ReportMisuse("deleting a bad or deleted object");
        return false;
    }
    if (object->stock) return true;  // stock objects outlive every request to delete them
    if (object->selections > 0) {
        ReportMisuse("deleting an object that is still selected");
        return false;
    }
    return table.Remove(value);
}

// A bitmap's memory outlives it for the next bitmap made.
bool DeleteBitmap(std::uint64_t value) {
    BitmapObject* object = TheRegistry().bitmaps.Find(value);
    const bool freed = object != nullptr && !object->stock && object->selections == 0;
    if (freed) KeepSparePixels(object->bitmap.ReleasePixels());
    return DeleteFrom(TheRegistry().bitmaps, value);
}

}  // namespace

bool DeleteObject(HGDIOBJ object) {
    if (!object) return false;
    Registry& r = TheRegistry();
    switch (object.Kind()) {
        case gdi::ObjectKind::Pen:
            return DeleteFrom(r.pens, object.value);
        case gdi::ObjectKind::Brush:
            return DeleteFrom(r.brushes, object.value);
        case gdi::ObjectKind::Font:
            return DeleteFrom(r.fonts, object.value);
        case gdi::ObjectKind::Bitmap:
            return DeleteBitmap(object.value);
        default:
            ReportMisuse("deleting something that is not a drawing object");
            return false;
    }
}

HPEN SelectObject(HDC dc, HPEN pen) {
    DeviceContext* context = FindDC(dc);
    Pen* object = TheRegistry().pens.Find(pen.value);
    if (context == nullptr) return HPEN{};
    if (object == nullptr) {
        ReportMisuse("selecting a bad pen");
        return HPEN{};
    }
    Pen* previous = TheRegistry().pens.Find(context->pen.value);
    return Swap(context->pen, context->penObject, pen, object, previous);
}

HBRUSH SelectObject(HDC dc, HBRUSH brush) {
    DeviceContext* context = FindDC(dc);
    Brush* object = TheRegistry().brushes.Find(brush.value);
    if (context == nullptr) return HBRUSH{};
    if (object == nullptr) {
        ReportMisuse("selecting a bad brush");
        return HBRUSH{};
    }
    Brush* previous = TheRegistry().brushes.Find(context->brush.value);
    return Swap(context->brush, context->brushObject, brush, object, previous);
}

HFONT SelectObject(HDC dc, HFONT font) {
    DeviceContext* context = FindDC(dc);
    Font* object = TheRegistry().fonts.Find(font.value);
    if (context == nullptr) return HFONT{};
    if (object == nullptr) {
        ReportMisuse("selecting a bad font");
        return HFONT{};
    }
    Font* previous = TheRegistry().fonts.Find(context->font.value);
    return Swap(context->font, context->fontObject, font, object, previous);
}

HBITMAP SelectObject(HDC dc, HBITMAP bitmap) {
    DeviceContext* context = FindDC(dc);
    BitmapObject* object = TheRegistry().bitmaps.Find(bitmap.value);
    if (context == nullptr) return HBITMAP{};
    if (object == nullptr) {
        ReportMisuse("selecting a bad bitmap");
        return HBITMAP{};
    }
    if (!context->memory) {
        ReportMisuse("selecting a bitmap into a device context that is not a memory one");
        return HBITMAP{};
    }
    if (bitmap == context->bitmap) return bitmap;
    if (object->selections > 0 && !object->stock) {
        ReportMisuse("selecting a bitmap that another device context holds");
        return HBITMAP{};
    }
    BitmapObject* previous = TheRegistry().bitmaps.Find(context->bitmap.value);
    const BitmapObject* cached = nullptr;
    const HBITMAP old = Swap(context->bitmap, cached, bitmap, object, previous);
    context->target = &object->bitmap;
    return old;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    switch (object.Kind()) {
        case gdi::ObjectKind::Pen:
            return SelectObject(dc, HPEN{object});
        case gdi::ObjectKind::Brush:
            return SelectObject(dc, HBRUSH{object});
        case gdi::ObjectKind::Font:
            return SelectObject(dc, HFONT{object});
        case gdi::ObjectKind::Bitmap:
            return SelectObject(dc, HBITMAP{object});
        default:
            ReportMisuse("selecting something that is not a drawing object");
            return HGDIOBJ{};
    }
}
