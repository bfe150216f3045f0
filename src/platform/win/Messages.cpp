#include "Messages.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>
#include <utility>
#include <vector>

#include "win/internal/WindowHost.h"
#include "win/internal/WindowRegistry.h"

namespace win {

namespace {
int handlingDepth = 0;
bool wakeWhenHandled = false;
bool paused = false;
std::vector<std::function<void()>> heldBack;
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

bool IsPaused() {
    return paused;
}

void RunWhenNotPaused(std::function<void()> work) {
    if (paused)
        heldBack.push_back(std::move(work));
    else
        work();
}

void SetPaused(bool pause) {
    paused = pause;
    if (pause) return;
    // The list is emptied first, and the work is queued in its original order instead of being run
    // inside this call.
    for (auto& work : std::exchange(heldBack, {}))
        QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
}

}  // namespace win

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host) return 0;
    TMessage msg{window, message, wParam, lParam, 0};
    ++win::handlingDepth;
    const LRESULT result = host->owner().HandleMessage(msg);
    --win::handlingDepth;
    if (win::handlingDepth == 0 && std::exchange(win::wakeWhenHandled, false))
        QMetaObject::invokeMethod(
            qApp, [] {}, Qt::QueuedConnection);
    return result;
}

bool PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The handle is looked up again on delivery, so a message to a window that has gone by then is
    // dropped.
    if (!win::FindWindowHost(window)) return false;
    QMetaObject::invokeMethod(
        qApp, [=] { win::RunWhenNotPaused([=] { SendMessage(window, message, wParam, lParam); }); },
        Qt::QueuedConnection);
    return true;
}

void InvalidateRect(HWND window, const RECT* area, bool erase) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host) return;
    if (area)
        host->Invalidate(*area, erase);
    else
        host->InvalidateAll(erase);
}

void UpdateWindow(HWND window) {
    if (win::WindowHost* host = win::FindWindowHost(window)) host->DeliverPaint();
}

HWND GetFocus() {
    // The innermost window holding the focus widget: a control, or a frame.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (win::WindowHost* host = win::WindowHost::OfWidget(w)) return host->hwnd();
    }
    QWidget* active = QApplication::activeWindow();
    if (auto* frame = dynamic_cast<win::FrameWidget*>(active)) return frame->hostHandle();
    return HWND{};
}

bool ShowWindow(HWND window, int showMode) {
    win::WindowHost* host = win::FindWindowHost(window);
    if (!host) return false;
    host->Show(showMode);
    return true;
}
