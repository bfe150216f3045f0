/*
 * Pairs a square off-screen bitmap with the memory DC it stays selected in. Release puts the
 * earlier bitmap back before deleting anything, and does nothing for an image without a surface.
 */
#include "OverviewImage.h"

#include "gdi/Gdi.h"

OverviewImage CreateOverviewImage(HDC screen) {
    OverviewImage image;
    image.surface = CreateCompatibleDC(screen);
    image.bitmap = CreateCompatibleBitmap(screen, OverviewImage::kSize, OverviewImage::kSize);
    image.previousBitmap = SelectObject(image.surface, image.bitmap);
    return image;
}

void ReleaseOverviewImage(OverviewImage& image) {
    if (!image.surface) return;
    // The bitmap selected back out is the picture itself.
    DeleteObject(SelectObject(image.surface, image.previousBitmap));
    DeleteDC(image.surface);
    image = OverviewImage{};
}
