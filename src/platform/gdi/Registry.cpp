#include "gdi/internal/Registry.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <utility>

#include "Diagnostics.h"

namespace gdi::detail {
namespace {

template <class T, ObjectKind Kind>
HGDIOBJ AddStock(ObjectTable<T, Kind>& table, std::unique_ptr<T> object, int& count) {
    object->stock = true;
    ++count;
    return HGDIOBJ{table.Add(std::move(object))};
}

std::unique_ptr<Brush> SolidBrush(COLORREF color) {
    auto brush = std::make_unique<Brush>();
    brush->color = color;
    return brush;
}

std::unique_ptr<Pen> MakePen(int style, COLORREF color) {
    auto pen = std::make_unique<Pen>();
    pen->style = style;
    pen->color = color;
    return pen;
}

std::unique_ptr<Font> MakeFont(std::string_view face, int height) {
    auto font = std::make_unique<Font>();
    font->face = MapFont(face, height, 0, false);
    return font;
}

}  // namespace

Registry::Registry() {
    // The slot order, pens, brushes, fonts, bitmaps, must match the subtraction in
    // CountLiveObjects.
    int& pensCount = stockCount[0];
    int& brushCount = stockCount[1];
    int& fontCount = stockCount[2];
    stock[WHITE_BRUSH] = AddStock(brushes, SolidBrush(0x00FFFFFF), brushCount);
    stock[LTGRAY_BRUSH] = AddStock(brushes, SolidBrush(0x00C0C0C0), brushCount);
    stock[GRAY_BRUSH] = AddStock(brushes, SolidBrush(0x00808080), brushCount);
    stock[DKGRAY_BRUSH] = AddStock(brushes, SolidBrush(0x00404040), brushCount);
    stock[BLACK_BRUSH] = AddStock(brushes, SolidBrush(0), brushCount);
    auto nullBrush = std::make_unique<Brush>();
    nullBrush->style = Brush::Style::Null;
    stock[NULL_BRUSH] = AddStock(brushes, std::move(nullBrush), brushCount);
    stock[WHITE_PEN] = AddStock(pens, MakePen(PS_SOLID, 0x00FFFFFF), pensCount);
    stock[BLACK_PEN] = AddStock(pens, MakePen(PS_SOLID, 0), pensCount);
    stock[NULL_PEN] = AddStock(pens, MakePen(PS_NULL, 0), pensCount);
    stock[OEM_FIXED_FONT] = AddStock(fonts, MakeFont("Terminal", 12), fontCount);
    stock[ANSI_FIXED_FONT] = AddStock(fonts, MakeFont("Courier", 12), fontCount);
    stock[ANSI_VAR_FONT] = AddStock(fonts, MakeFont("MS Sans Serif", 12), fontCount);
    stock[SYSTEM_FONT] = AddStock(fonts, MakeFont("System", 16), fontCount);
    // The same handle under a second number. It is not added again, so six font numbers stand for
    // five counted fonts.
    stock[DEVICE_DEFAULT_FONT] = stock[SYSTEM_FONT];
    stock[SYSTEM_FIXED_FONT] = AddStock(fonts, MakeFont("Fixedsys", 16), fontCount);
    auto one = std::make_unique<BitmapObject>();
    one->bitmap = Bitmap(1, 1);
    // Not in `stock`, yet marked and counted as a stock object, so a fresh registry reports no
    // live bitmaps.
    defaultBitmap = HBITMAP{AddStock(bitmaps, std::move(one), stockCount[3]).value};
}

void ReportMisuse(const char* what) {
    ++TheRegistry().misuses;
#ifndef NDEBUG
    std::fprintf(stderr, "gdi misuse: %s\n", what);
    assert(false && "gdi misuse");
#else
    (void)what;
#endif
}

void KeepSparePixels(LargeBuffer<COLORREF>&& pixels) {
    constexpr std::size_t Large = std::size_t{1} << 16;  // smaller blocks the allocator reuses well
    if (pixels.capacity() >= Large) TheRegistry().sparePixels = std::move(pixels);
}

LargeBuffer<COLORREF> TakeSparePixels(std::size_t count) {
    LargeBuffer<COLORREF>& spare = TheRegistry().sparePixels;
    if (spare.capacity() < count || spare.capacity() / 2 > count) return {};
    return std::exchange(spare, {});
}

}  // namespace gdi::detail

namespace gdi {

LiveObjects CountLiveObjects() {
    const detail::Registry& r = detail::TheRegistry();
    return LiveObjects{r.pens.Live() - r.stockCount[0], r.brushes.Live() - r.stockCount[1],
                       r.fonts.Live() - r.stockCount[2], r.bitmaps.Live() - r.stockCount[3],
                       r.dcs.Live()};
}

int MisuseCount() {
    return detail::TheRegistry().misuses;
}

}  // namespace gdi
