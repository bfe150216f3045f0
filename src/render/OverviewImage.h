#pragma once
// The off-screen picture of the loaded sheet: a memory surface with a 303 x 303 bitmap selected
// into it (300 x 300 pixels are used). Made once when the main window is built and kept for the
// whole run; the overview drawing paints it and the topographic view copies from it.

#include <cstdint>

#include "ReliefBlend.h"
#include "gdi/Handles.h"

struct OverviewImage {
    static constexpr int Side = 303;  // pixels, each side

    HDC surface;             // memory surface compatible with the screen
    HBITMAP bitmap;          // the 303 x 303 picture, selected into `surface`
    HBITMAP previousBitmap;  // what `surface` held before, put back at release
};

// Makes the surface compatible with `screen` (a DC of the screen) and selects a new bitmap into it.
OverviewImage CreateOverviewImage(HDC screen);

// Puts the previous bitmap back, deletes the picture and the surface. The image is empty after.
void ReleaseOverviewImage(OverviewImage& image);

// Paints the image from the grid: pixel (x, y) shows grid row y and columns 2x and 2x + 1, coloured
// by the code of column 2x; a MarkerCode in either column makes it and the pixel up and to its
// left black. `band` -1 repaints every pixel, a palette index only the pixels of that band
// (marker pixels are painted black in either case). Draws nothing on screen.
void RebuildOverview(HDC overview, std::int16_t band);

// The same, each pixel's colour lit by the shade of its sample (ReliefShading.h); a null `shade`
// paints as above.
void RebuildOverview(HDC overview, std::int16_t band, const std::uint8_t* shade, ReliefBlend blend);
