#include "Messages.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <utility>

#include "MessageTarget.h"
#include "PauseState.h"
#include "win/messaging/internal/MessageDispatch.h"
#include "win/messaging/internal/WindowRegistry.h"

namespace win {

namespace {
int handlingDepth = 0;
bool wakeWhenHandled = false;
}  // namespace

bool IsHandlingMessage() {
    return handlingDepth > 0;
}

void DeleteWhenHandled(QObject* object) {
    object->deleteLater();
    // Qt deletes it from a loop no deeper than the one that asked. Asked for inside a pause or a
    // dialog, the deletion is put off there and waits for the next event to wake the message
    // loop, which may not come: the outermost handler's end wakes the loop for it.
    wakeWhenHandled = true;
}

}  // namespace win

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    win::MessageTarget* target = win::FindMessageTarget(window);
    if (!target) return 0;
    TMessage msg{window, message, wParam, lParam, 0};
    ++win::handlingDepth;
    const LRESULT result = target->HandleMessage(msg);
    --win::handlingDepth;
    if (win::handlingDepth == 0 && std::exchange(win::wakeWhenHandled, false))
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    return result;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!win::FindMessageTarget(window)) return false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [=] { win::RunWhenNotPaused([=] { SendMessage(window, message, wParam, lParam); }); },
        Qt::QueuedConnection);
    return true;
}
