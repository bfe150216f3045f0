#pragma once
// Window classes the program registers for controls of its own: a dialog template names the
// class, and the dialog makes the control a window of that class. Class names are not
// case-sensitive.

#include <optional>
#include <string_view>

#include "WindowAttributes.h"

// Registers `windowClass` under its className. False when the name is empty or a class of that
// name is registered already (which then stays as it was).
bool RegisterClass(const WNDCLASS& windowClass);

// Forgets the class of that name. False when there was none.
bool UnregisterClass(const char* className);

namespace win {

// The registered class of that name, if there is one.
std::optional<WNDCLASS> FindWindowClass(std::string_view className);

}  // namespace win
