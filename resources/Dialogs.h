#pragma once
// The dialog resources of the program.

#include "win/messaging/DialogTemplate.h"

// "ABOUT": the About box.
const win::DialogTemplate& AboutDialog();
// "COLORDIALOG": the colour editor.
const win::DialogTemplate& ColorDialog();
// "INPUTDIA2": the numeric input dialog.
const win::DialogTemplate& InputDialog2();
// 216: "City List".
const win::DialogTemplate& CityListDialog();
// 220: "Specify Latitude / Longitude".
const win::DialogTemplate& LatLongDialog();
// 230: "Find Place".
const win::DialogTemplate& FindPlaceDialog();
// 240: "Contour Interval".
const win::DialogTemplate& ContourIntervalDialog();
