#pragma once
// The pictures behind icon handles, for window frames. Platform-internal.

#include <QIcon>

#include "win/messaging/WinTypes.h"

namespace win {

// The picture of an icon from LoadIcon; an empty icon for the null or an unknown handle.
QIcon IconOf(HICON icon);

}  // namespace win
