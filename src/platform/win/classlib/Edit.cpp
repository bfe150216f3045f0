#include "Edit.h"

#include <QLineEdit>

#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

TEdit::TEdit(TWindowsObject* parent, int resourceId, UINT textLen, TModule* module)
    : TStatic(parent, resourceId, textLen, module) {}

void TEdit::SetupWindow() {
    TStatic::SetupWindow();
    win::WindowHost* host = win::FindWindowHost(HWindow);
    auto* edit = host ? qobject_cast<QLineEdit*>(host->Widget()) : nullptr;
    // Room for the terminator: TextLen - 1 characters can be typed.
    if (edit && TextLen > 0) edit->setMaxLength(static_cast<int>(TextLen) - 1);
}
