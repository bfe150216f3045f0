#include "Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "gdi/Gdi.h"
#include "gdi/Surface.h"
#include "gdi/internal/QtImage.h"

namespace {
bool isOpen = false;
}

bool OpenClipboard(HWND) {
    if (isOpen) return false;
    isOpen = true;
    return true;
}

bool EmptyClipboard() {
    if (!isOpen) return false;
    QGuiApplication::clipboard()->clear();
    return true;
}

HBITMAP SetClipboardData(UINT format, HBITMAP bitmap) {
    const gdi::Bitmap* pixels = gdi::BitmapOf(bitmap);
    if (!isOpen || format != CF_BITMAP || !pixels) return HBITMAP{};
    QGuiApplication::clipboard()->setImage(gdi::ToQImage(*pixels));
    DeleteObject(bitmap);
    return bitmap;
}

bool CloseClipboard() {
    const bool wasOpen = isOpen;
    isOpen = false;
    return wasOpen;
}
