#include "Readouts.h"

#include <cstdio>

#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "view/DecimalText.h"

namespace {

// Selects the readouts' font for the life of the object: "System", 16 pixels high.
class ReadoutFont {
public:
    explicit ReadoutFont(HDC dc)
        : dc_(dc),
          font_(CreateFont(-16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "System")),
          old_(SelectObject(dc, font_)) {}
    // The old font goes back first, because a font must not be deleted while a device context has
    // it selected.
    ~ReadoutFont() {
        SelectObject(dc_, old_);
        DeleteObject(font_);
    }
    // A copy would restore and delete the same font a second time.
    ReadoutFont(const ReadoutFont&) = delete;
    ReadoutFont& operator=(const ReadoutFont&) = delete;

private:
    HDC dc_;
    // Declared before old_, since members initialise in this order and old_ is set by selecting
    // font_.
    HFONT font_;
    HFONT old_;
};

// The text must be non-null and end in a NUL, as its length is measured here.
void Write(HDC dc, COLORREF color, int x, int y, const char* text) {
    SetTextColor(dc, color);
    TextOut(dc, x, y, std::string_view(text));
}

// Degrees to a tenth, five characters and a blank that clears what a longer text left.
std::string DegreesText(float degrees) {
    return FixedText(static_cast<double>(degrees), 1, 5) + " ";
}

COLORREF OptionColor(std::int16_t on) {
    return on ? DarkRed : Black;
}

}  // namespace

void DrawBox(HDC dc, COLORREF frame, COLORREF fill, int left, int top, int right, int bottom) {
    // Only a brush created here is deleted at the end; the stock hollow brush is not ours to
    // delete.
    const HBRUSH brush = fill != 0 ? CreateSolidBrush(fill) : HBRUSH{};
    const HBRUSH oldBrush =
        SelectObject(dc, fill != 0 ? brush : HBRUSH{GetStockObject(NULL_BRUSH)});
    const HPEN pen = CreatePen(PS_SOLID, 1, frame);
    const HPEN oldPen = SelectObject(dc, pen);
    // GDI leaves out the right and bottom edges: 7 to 84 paints columns 7 to 83.
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(pen);
    if (brush) DeleteObject(brush);
}

void DrawBox(HDC dc, COLORREF frame, COLORREF fill, const Rect16& box) {
    DrawBox(dc, frame, fill, box.left, box.top, box.right, box.bottom);
}

void DrawLatLongReadout(HDC dc, const MainWindowState& state) {
    const ReadoutFont font(dc);
    SetBkColor(dc, LightGrey);
    SetBkMode(dc, OPAQUE);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    Write(dc, Black, 7, 8, "lat.");
    Write(dc, Black, 7, 26, "long.");
    Write(dc, DarkRed, 42, 8, DegreesText(state.FocusLatitude).c_str());
    Write(dc, DarkRed, 42, 26, DegreesText(state.FocusLongitude).c_str());
}

void DrawFocusReadout(HDC dc, const MainWindowState& state) {
    const ReadoutFont font(dc);
    SetBkColor(dc, LightGrey);
    SetBkMode(dc, OPAQUE);
    // Cleared before writing, since a narrower text's own background would leave the tail of a
    // wider one.
    DrawBox(dc, LightGrey, LightGrey, 7, 88, 84, 106);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    Write(dc, Black, 7, 68, "focus area:");
    char text[32];
    std::snprintf(text, sizeof text, " %3d x %3d", state.FocusWidthMiles, state.FocusWidthMiles);
    Write(dc, DarkRed, 7, 88, text);
    Write(dc, Black, 7, 128, "scale");
    // An exaggeration of 5 gives "  5:1 "; the trailing blank wipes what a wider value left
    // behind.
    std::snprintf(text, sizeof text, "%3d:1 ", state.Exaggeration);
    Write(dc, DarkRed, 47, 128, text);
    Write(dc, OptionColor(state.ShowColors), 7, 168, "colors");
    Write(dc, OptionColor(state.ShowCities), 7, 188, "cities");
    Write(dc, OptionColor(state.AutoScale), 7, 208, "auto-scale");
}

void ShowStatus(HDC dc, const char* firstLine, const char* secondLine) {
    // Frame and fill share one colour, so this is a plain clear, tall enough for the lines at 248
    // and 266.
    DrawBox(dc, LightGrey, LightGrey, 7, 248, 84, 282);
    const ReadoutFont font(dc);
    SetBkColor(dc, LightGrey);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    Write(dc, DarkRed, 7, 248, firstLine);
    Write(dc, DarkRed, 7, 266, secondLine);
}
