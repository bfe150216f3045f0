#include "win/widgets/internal/UserInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include "win/messaging/DialogConstants.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/KeyTable.h"
#include "win/widgets/internal/WindowHost.h"

namespace win {

namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    if (!widget) return;
    const QPointF local(at);
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// What the window system does before it hands over a press: the first widget from the one
// pressed outwards that takes the focus by clicks gets it, unless one on the way has it already.
void GiveClickFocus(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus)) {
            w->setFocus(Qt::MouseFocusReason);
            return;
        }
        if (w->isWindow() || w->hasFocus()) return;
    }
}

struct Key {
    int code = Qt::Key_unknown;
    QString text;
};

Key KeyFor(UINT virtualKey, bool shift) {
    if (const KeyRow* row = DialogKeyOf(virtualKey, shift))
        return {row->qtKey, row->typed != 0 ? QString(QChar(row->typed)) : QString()};
    // Letters and digits by their characters; a letter types in lower case unless shifted.
    const QChar c(static_cast<char16_t>(virtualKey & 0xFF));
    return {c.toUpper().unicode(), QString(shift ? c.toUpper() : c.toLower())};
}

void SendKey(QWidget* target, const Key& key, bool shift) {
    const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent press(QEvent::KeyPress, key.code, modifiers, key.text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key.code, modifiers, key.text);
    QCoreApplication::sendEvent(target, &release);
}

// The key that types a character of the program's text.
Key CharacterKey(char c) {
    if (c == '\b') return KeyFor(VK_BACK, false);
    const QChar typed(static_cast<char16_t>(static_cast<unsigned char>(c)));
    return {typed.toUpper().unicode(), QString(typed)};
}

QWidget* FocusIn(QWidget* widget) {
    QWidget* window = widget->window();
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

}  // namespace

void Click(QWidget* widget, QPoint at) {
    MouseDown(widget, at);
    MouseUp(widget, at);
}

void DoubleClick(QWidget* widget, QPoint at) {
    Click(widget, at);
    SendMouse(widget, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    MouseUp(widget, at);
}

void MouseDown(QWidget* widget, QPoint at) {
    GiveClickFocus(widget);
    SendMouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

void MouseMove(QWidget* widget, QPoint to) {
    SendMouse(widget, QEvent::MouseMove, to, Qt::LeftButton);
}

void MouseUp(QWidget* widget, QPoint at) {
    SendMouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void PressKey(QWidget* widget, UINT virtualKey, bool shift) {
    if (!widget) return;
    SendKey(FocusIn(widget), KeyFor(virtualKey, shift), shift);
}

void TypeInto(QWidget* edit, std::string_view text) {
    if (!edit) return;
    edit->setFocus(Qt::TabFocusReason);
    for (char c : text)
        SendKey(edit, CharacterKey(c), false);
}

void TypeInto(QWidget* edit, const QString& text) {
    if (!edit) return;
    edit->setFocus(Qt::TabFocusReason);
    for (const QChar c : text) {
        if (c == QLatin1Char('\b'))
            SendKey(edit, CharacterKey('\b'), false);
        else
            SendKey(edit, Key{c.toUpper().unicode(), QString(c)}, false);
    }
}

bool ClickButton(HWND button) {
    WindowHost* host = FindWindowHost(button);
    QWidget* widget = host ? host->Widget() : nullptr;
    if (!widget || !widget->isEnabled() || !widget->isVisible()) return false;
    Click(widget, widget->rect().center());
    return true;
}

}  // namespace win
