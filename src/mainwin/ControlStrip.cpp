#include <array>

#include "ControlStrip.h"
#include "ScreenComposition.h"
#include "gdi/Gdi.h"
#include "palette/Colors.h"
#include "win/classlib/Application.h"
#include "win/widgets/ResourceLoader.h"

namespace {

constexpr int PanelPicture = 102;
constexpr int DottedTexture = 103;
constexpr int CheckedTexture = 104;
constexpr int StripWidth = 91;

// A pattern brush of a texture bitmap, and the bitmap, for the life of the object.
class TextureBrush {
public:
    explicit TextureBrush(int bitmapId)
        : bitmap_(LoadBitmap(ProgramInstance(), bitmapId)), brush_(CreatePatternBrush(bitmap_)) {}
    ~TextureBrush() {
        DeleteObject(brush_);
        DeleteObject(bitmap_);
    }
    // A copy would delete the same two handles a second time.
    TextureBrush(const TextureBrush&) = delete;
    TextureBrush& operator=(const TextureBrush&) = delete;
    HBRUSH Brush() const { return brush_; }

private:
    // Declared before brush_ because members are initialised in this order and the brush is made
    // from the bitmap.
    HBITMAP bitmap_;
    HBRUSH brush_;
};

void FillRectangle(HDC dc, int bitmapId, int left, int top, int right, int bottom) {
    const TextureBrush texture(bitmapId);
    const HBRUSH old = SelectObject(dc, texture.Brush());
    Rectangle(dc, left, top, right, bottom);
    SelectObject(dc, old);
}

// Triangles use the first three points and leave the fourth at zero; count tells DrawButton where
// the outline closes.
struct Button {
    std::array<POINT, 4> points;
    int count;
    bool lightFirst;  // raised: the first edges white, the second mid grey
};

// North and east light their first two edges when raised; south and west their last; the stop
// square its first two.
constexpr std::array<Button, 5> Buttons = {{
    {{{{34, 316}, {45, 305}, {56, 316}}}, 3, true},
    {{{{59, 341}, {59, 319}, {70, 330}}}, 3, true},
    {{{{56, 344}, {45, 355}, {34, 344}}}, 3, false},
    {{{{31, 319}, {31, 341}, {20, 330}}}, 3, false},
    {{{{38, 337}, {38, 322}, {52, 322}, {52, 337}}}, 4, true},
}};

void Line(HDC dc, COLORREF color, POINT from, POINT to) {
    const HPEN pen = CreatePen(PS_SOLID, 1, color);
    const HPEN old = SelectObject(dc, pen);
    MoveTo(dc, from.x, from.y);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, old);
    DeleteObject(pen);
}

void DrawButton(HDC dc, const Button& button, bool pressed) {
    const POINT* p = button.points.data();
    // Only a pressed button is filled; a raised one lets the texture beneath show through. The
    // edge lines below then cover the polygon's own outline.
    if (pressed) {
        const HBRUSH fill = CreateSolidBrush(LightGrey);
        const HBRUSH old = SelectObject(dc, fill);
        Polygon(dc, p, button.count);
        SelectObject(dc, old);
        DeleteObject(fill);
    }
    // Pressing swaps the two colours. North (lightFirst true) has white first edges when raised
    // and mid grey ones when pressed; south (false) goes the other way.
    const bool light = button.lightFirst != pressed;
    const COLORREF first = light ? White : MidGrey;
    const COLORREF second = light ? MidGrey : White;
    Line(dc, first, p[0], p[1]);
    Line(dc, first, p[1], p[2]);
    if (button.count == 3) {
        Line(dc, second, p[2], p[0]);
    } else {
        Line(dc, second, p[2], p[3]);
        Line(dc, second, p[3], p[0]);
    }
}

}  // namespace

void DrawStripTexture(HDC dc, std::int16_t clientHeight) {
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    FillRectangle(dc, DottedTexture, 0, 1, StripWidth, clientHeight);
    SelectObject(dc, oldPen);
}

void DrawPanelPicture(HDC dc) {
    // The block is wider than the 90-pixel picture.
    CopyResourcePicture(dc, PanelPicture, 0, 0, 95, 370);
}

void DrawControlPanel(HDC dc, std::int16_t driftDirection) {
    const HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    {
        const TextureBrush checked(CheckedTexture);
        const HBRUSH old = SelectObject(dc, checked.Brush());
        const POINT diamond[] = {{45, 305}, {70, 330}, {45, 355}, {20, 330}};
        Polygon(dc, diamond, 4);
        SelectObject(dc, old);
    }
    // Painted over the middle of the diamond, then the checked square over that, with the same
    // corners as the stop button, so the order of the fills matters.
    FillRectangle(dc, DottedTexture, 32, 317, 58, 343);
    FillRectangle(dc, CheckedTexture, 38, 322, 52, 337);
    SelectObject(dc, oldPen);
    // driftDirection is an index into Buttons: 0 north, 1 east, 2 south, 3 west, 4 stop. Any other
    // value draws all five raised.
    for (int i = 0; i < static_cast<int>(Buttons.size()); ++i)
        DrawButton(dc, Buttons[static_cast<std::size_t>(i)], driftDirection == i);
}
