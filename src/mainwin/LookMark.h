#pragma once
// The mark on the drift compass that shows which way the 3D view looks: a short black bar under
// the letter of that direction. Looking north, the view a run starts with, there is none, so the
// compass stays as its picture has it.

#include "gdi/Handles.h"
#include "view/ViewDirection.h"

// Draws over the control panel picture; drawing the picture again removes the mark.
void DrawLookMark(HDC dc, ViewDirection direction);
