#pragma once
// Input as the user gives it, made up and handed to the widgets the way the window system hands
// it over, so the focus moves and controls react as they do on the screen. The test seam and the
// answers of test responders use it. Platform-internal.

#include <QPoint>
#include <QString>
#include <string_view>

#include "win/messaging/WinTypes.h"

class QWidget;

namespace win {

// A left-button press and release at `at` (widget pixels).
void Click(QWidget* widget, QPoint at);
// Press, release, double click, release.
void DoubleClick(QWidget* widget, QPoint at);
void MouseDown(QWidget* widget, QPoint at);
void MouseMove(QWidget* widget, QPoint to);
void MouseUp(QWidget* widget, QPoint at);

// A key pressed and released (VK_ codes, letters and digits by their characters) on the widget
// with the keyboard focus in the window of `widget`, or on that window.
void PressKey(QWidget* widget, UINT virtualKey, bool shift);

// Gives `edit` the focus as Tab does (which selects its text, so typing replaces it) and types
// `text` into it key by key; '\b' is Backspace.
void TypeInto(QWidget* edit, std::string_view text);
// The same for characters beyond the program's one-byte texts (file names).
void TypeInto(QWidget* edit, const QString& text);

// Clicks the push button `button` at its centre. False when it is no enabled, visible window.
bool ClickButton(HWND button);

}  // namespace win
