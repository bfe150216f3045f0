#pragma once
// Conversion between the drawing stand-in's bitmaps and Qt images. Platform code only.

#include <QImage>

#include "gdi/Bitmap.h"

namespace gdi {

// An opaque 32-bit RGB image with the bitmap's pixels.
QImage ToQImage(const Bitmap& bitmap);

// The same of the part of the bitmap within `area` only (empty when they do not meet).
QImage ToQImage(const Bitmap& bitmap, const QRect& area);

// Writes the part of the bitmap within `area` into `target` (a 32-bit ARGB image, as a window's
// backing store is: RGB32, ARGB32 or premultiplied ARGB32, where an opaque pixel is 0xFFRRGGBB in
// each) with its corner at `at`, clipped to the target: the same pixels as painting ToQImage
// there, in one pass, with the rows of a large area shared between threads. Other formats are
// left untouched.
void CopyIntoOpaqueImage(const Bitmap& bitmap, const QRect& area, QImage& target, const QPoint& at);

// A bitmap with the image's pixels; alpha is dropped (pixels are taken as they would show on an
// opaque surface, not blended).
Bitmap FromQImage(const QImage& image);

}  // namespace gdi
