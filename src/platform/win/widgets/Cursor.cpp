#include "Cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace {

HCURSOR shown;  // null: the arrow

bool IsWait(HCURSOR cursor) {
    return cursor.value == static_cast<std::uint32_t>(IDC_WAIT);
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE instance, int id) {
    if (instance || (id != IDC_ARROW && id != IDC_WAIT)) return HCURSOR{};
    return HCURSOR{static_cast<std::uint32_t>(id)};
}

HCURSOR SetCursor(HCURSOR cursor) {
    const HCURSOR previous = shown;
    shown = cursor;
    if (IsWait(cursor) && !IsWait(previous)) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (!IsWait(cursor) && IsWait(previous)) {
        QGuiApplication::restoreOverrideCursor();
    }
    return previous;
}
