#pragma once
// A control that shows one colour, a rectangle with a black frame, and tells its dialog when it
// is clicked (notification 0) or double-clicked (1). Its window class, "ColorControl", is the
// program's own; the colour editor's template names it.

#include <string>

#include "gdi/GdiTypes.h"
#include "win/classlib/Control.h"

class TColorControl : public TControl {
public:
    static constexpr const char* ClassName = "ColorControl";

    TColorControl(TWindowsObject* parent, int resourceId, COLORREF color,
                  TModule* module = nullptr);

    // The window's shared state, named like the class library's fields.
    // NOLINTBEGIN(readability-identifier-naming)
    COLORREF Color;
    // NOLINTEND(readability-identifier-naming)

    // Moves Color to or from the buffer (4 bytes) without repainting.
    WORD Transfer(void* buffer, WORD direction) override;
    void GetWindowClass(WNDCLASS& windowClass) override;
    std::string GetClassName() override;
    void Paint(HDC dc, PAINTSTRUCT& ps) override;
    // Shows another colour: the whole control is painted again.
    virtual void SetColor(COLORREF color);

    void ButtonPressed(TMessage& msg);
    void ButtonDoubleClicked(TMessage& msg);

protected:
    bool Respond(TMessage& msg) override;

private:
    static const win::ResponseTable<TColorControl> Responses;
};
