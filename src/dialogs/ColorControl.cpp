#include "ColorControl.h"

#include <cstring>

#include "gdi/Gdi.h"
#include "win/messaging/DialogConstants.h"
#include "win/messaging/Messages.h"
#include "win/widgets/WindowScreen.h"

using win::OnMessage;

namespace {
constexpr WORD Clicked = 0;
constexpr WORD DoubleClicked = 1;
}  // namespace

const win::ResponseTable<TColorControl> TColorControl::Responses{
    OnMessage(WM_LBUTTONDOWN, &TColorControl::ButtonPressed),
    OnMessage(WM_LBUTTONDBLCLK, &TColorControl::ButtonDoubleClicked),
};

TColorControl::TColorControl(TWindowsObject* parent, int resourceId, COLORREF color,
                             TModule* module)
    : TControl(parent, resourceId, module), Color(color) {
    // Left out of the dialog's transfer until the owner enables it, so ready-made swatches take no
    // bytes of the buffer.
    DisableTransfer();
}

bool TColorControl::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TControl::Respond(msg);
}

WORD TColorControl::Transfer(void* buffer, WORD direction) {
    if (direction == TF_GETDATA) std::memcpy(buffer, &Color, sizeof Color);
    if (direction == TF_SETDATA) std::memcpy(&Color, buffer, sizeof Color);
    // The size is returned for any direction, including one that copies nothing.
    return sizeof Color;
}

void TColorControl::GetWindowClass(WNDCLASS& windowClass) {
    TControl::GetWindowClass(windowClass);
    // Without this class style Windows sends a second WM_LBUTTONDOWN in place of WM_LBUTTONDBLCLK,
    // and notification 1 would not go out.
    windowClass.style |= CS_DBLCLKS;
}

std::string TColorControl::GetClassName() {
    return ClassName;
}

void TColorControl::Paint(HDC dc, PAINTSTRUCT& ps) {
    LOGBRUSH description;
    description.lbStyle = BS_SOLID;
    description.lbColor = Color;
    const HBRUSH brush = CreateBrushIndirect(&description);
    const HBRUSH old = SelectObject(dc, brush);
    Rectangle(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom);
    SelectObject(dc, old);
    DeleteObject(brush);
}

void TColorControl::SetColor(COLORREF color) {
    Color = color;
    InvalidateRect(HWindow, nullptr, true);
}

void TColorControl::ButtonPressed(TMessage&) {
    NotifyParent(Clicked);
}

void TColorControl::ButtonDoubleClicked(TMessage&) {
    NotifyParent(DoubleClicked);
}
