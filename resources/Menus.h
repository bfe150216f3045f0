#pragma once
// The menu resources of the program.

#include "win/messaging/MenuTemplate.h"

// "ZELK": the main window's menu bar.
const win::MenuTemplate& ZelkMenu();
// "CLOSEUPMNU": the menu bar of a close-up window.
const win::MenuTemplate& CloseUpMenu();
// "PROFILEMNU": the menu bar of the elevation profile window.
const win::MenuTemplate& ProfileMenu();
