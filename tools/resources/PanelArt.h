#pragma once
// The control strip's pictures: the panel (bitmap 102) and its two textures (103 and 104), and
// the program icon. Drawn from their descriptions; no outside data.

#include "IndexedImage.h"

namespace orovia::art {

// 90 x 375: dotted light grey ground, five sunken boxes under the readouts, the compass letters
// and the outline of the compass diamond.
IndexedImage ControlPanelBitmap();

// 8 x 8: dotted rows (light grey first) alternating with plain light grey rows, dotted on top.
IndexedImage StripTexture();

// 8 x 8: light grey and white checkerboard, light grey at the top left.
IndexedImage DiamondTexture();

// 32 x 32: a green terrain profile rising to a peak, on black.
IndexedImage ProgramIcon();

// A sunken box: mid grey along its top and left, white along its bottom and right, light grey
// inside. Edges are the box's outermost pixels, all included.
void SunkenBox(IndexedImage& image, int left, int top, int right, int bottom);

}  // namespace orovia::art
