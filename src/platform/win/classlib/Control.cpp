#include "Control.h"

#include "win/messaging/Messages.h"

TControl::TControl(TWindowsObject* parent, int resourceId, TModule* module)
    : TWindow(parent, nullptr, module) {
    Attr.Id = resourceId;
    Attr.Style = WS_CHILD | WS_VISIBLE;
}

void TControl::NotifyParent(WORD code) {
    if (!Parent || !HWindow) return;
    SendMessage(Parent->HWindow, WM_COMMAND, static_cast<WPARAM>(Attr.Id),
                MAKELPARAM(LOWORD(HWindow.value), code));
}

bool TControl::CreateScreenWindow() {
    return Parent && Parent->AttachControl(*this);
}
