#include "win/widgets/internal/WindowText.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cstring>

#include "gdi/internal/ProgramText.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

namespace win {

std::string WindowText(HWND window) {
    WindowHost* host = FindWindowHost(window);
    QWidget* widget = host ? host->Widget() : nullptr;
    if (!widget) return {};
    QString text;
    if (widget->isWindow())
        text = widget->windowTitle();
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
        text = edit->text();
    else if (auto* label = qobject_cast<QLabel*>(widget))
        text = label->text();
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text = button->text();
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
        text = group->title();
    return gdi::ToProgramText(text);
}

}  // namespace win

bool SetWindowText(HWND window, const char* text) {
    win::WindowHost* host = win::FindWindowHost(window);
    QWidget* widget = host ? host->Widget() : nullptr;
    if (!widget) return false;
    const QString shown = gdi::FromProgramText(text ? text : "");
    if (widget->isWindow()) {
        if (host->titleSet) host->titleSet(text ? text : "");
        widget->setWindowTitle(shown);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(shown);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(shown);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(shown);
    } else {
        return false;
    }
    return true;
}

int GetWindowText(HWND window, char* buffer, int maxChars) {
    if (!buffer || maxChars <= 0) return 0;
    const std::string text = win::WindowText(window);
    const int count = std::min(static_cast<int>(text.size()), maxChars - 1);
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

int GetWindowTextLength(HWND window) {
    return static_cast<int>(win::WindowText(window).size());
}
