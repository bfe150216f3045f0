#pragma once
// The mark on the drift compass that shows which way the 3D view looks: a short black bar under
// the letter of that direction. Looking north, the view a run starts with, there is none, so the
// compass stays as its picture has it. Turned between the letters, the view's heading is a short
// needle from the middle of the stop button instead.

#include "gdi/Handles.h"
#include "view/ViewDirection.h"

// Draws over the control panel picture; drawing the picture again removes the mark.
void DrawLookMark(HDC dc, ViewDirection direction, double turn = 0.0);
