#pragma once
// The drawing calls of the program, with the names, arguments and results it uses, gathered from
// the headers of the modules that define them. All calls are made from the user-interface thread
// only.
//
// Pixel rules: rectangles and ellipses exclude their right and bottom edges; a 1-pixel outline
// lies on the shape's own border, and a wider pen's outline grows inwards from it; a null pen
// leaves the whole shape to the brush; polygons fill by the alternate (even-odd) rule and their
// outline runs through every vertex; a line excludes its last point, and a wider pen covers a
// square of its width at each point of the line; pattern brushes tile from the surface origin.
// Dashed and dotted pens (1 pixel wide) fill their gaps with the background colour when the
// background mode is OPAQUE; ellipses draw them solid. In exclusive-or mode each call touches a
// pixel at most once, so drawing the same shape twice restores the picture. Every bitmap holds
// full colour, whatever device context it is made compatible with.
//
// Misuse (a bad, deleted or wrong handle; deleting a selected object) asserts in debug builds
// and otherwise does nothing and reports failure.

#include "Blit.h"
#include "DeviceContexts.h"
#include "DrawingObjects.h"
#include "Shapes.h"
#include "Text.h"
