#pragma once
// Conversion between the drawing stand-in's bitmaps and Qt images. Platform code only.

#include <QImage>

#include "gdi/Bitmap.h"

namespace gdi {

// An opaque 32-bit RGB image with the bitmap's pixels.
QImage ToQImage(const Bitmap& bitmap);

// The same of the part of the bitmap within `area` only (empty when they do not meet).
QImage ToQImage(const Bitmap& bitmap, const QRect& area);

// The part of the bitmap within `area` (clipped to the bitmap) as an image on the bitmap's own
// memory, for showing without a copy: a COLORREF is the bytes R, G, B, 0, which Qt reads as
// RGBX. It is valid only while the bitmap lives and is neither drawn on nor resized. A painter
// drawing it unscaled onto an opaque (RGB32) surface gives the same pixels as ToQImage; scaled,
// Qt reads the fourth byte (0) as alpha at the edges of blocks, so magnified pictures take
// ToQImage.
QImage ImageOnRows(const Bitmap& bitmap, const QRect& area);

// A bitmap with the image's pixels; alpha is dropped (pixels are taken as they would show on an
// opaque surface, not blended).
Bitmap FromQImage(const QImage& image);

}  // namespace gdi
