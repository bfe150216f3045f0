#pragma once
// Numbers of dialogs and controls: template styles, the notification codes controls send their
// dialog, transfer directions, keys and the ready-made dialogs' templates. Fixed here once.

#include "WinTypes.h"

// Styles of dialog controls (in a template's style flags, with WS_CHILD | WS_VISIBLE implied).
constexpr DWORD WS_TABSTOP = 0x00010000;  // Tab and Shift+Tab stop here
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_HSCROLL = 0x00100000;
constexpr DWORD WS_DISABLED = 0x08000000;

// Dialog styles.
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;

// Button styles.
constexpr DWORD BS_PUSHBUTTON = 0x0000;
constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;  // Enter presses it (else the button with IDOK)
constexpr DWORD BS_GROUPBOX = 0x0007;
constexpr DWORD BS_TYPEMASK = 0x000F;

// Static text alignment.
constexpr DWORD SS_LEFT = 0x0000;
constexpr DWORD SS_CENTER = 0x0001;
constexpr DWORD SS_RIGHT = 0x0002;
constexpr DWORD SS_TYPEMASK = 0x000F;

// Edit box styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;

// Scroll bar styles: a horizontal bar; top-aligned it keeps the standard height at the top of its
// rectangle.
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_TOPALIGN = 0x0002;

// List box styles: LBS_NOTIFY makes it report selection changes and double clicks; without
// LBS_NOINTEGRALHEIGHT a list box is made a little lower than its template says where that is
// needed for it to show whole lines only.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;

// Notification codes, in the high word of a WM_COMMAND's long parameter (the low word holds the
// control's window handle, the word parameter its id).
constexpr WORD BN_CLICKED = 0;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// Scroll actions. A scroll bar reports to its dialog only SB_ENDSCROLL, when an action ends.
constexpr WORD SB_LINEUP = 0;
constexpr WORD SB_LINEDOWN = 1;
constexpr WORD SB_PAGEUP = 2;
constexpr WORD SB_PAGEDOWN = 3;
constexpr WORD SB_ENDSCROLL = 8;

// Transfer directions: controls to buffer, buffer to controls, and the size a control takes.
constexpr WORD TF_GETDATA = 0;
constexpr WORD TF_SETDATA = 1;
constexpr WORD TF_SIZEDATA = 2;

// The ready-made file dialog's templates, and the room its path buffer must have.
constexpr int SD_FILEOPEN = 0x7FFF;
constexpr int SD_FILESAVE = 0x7FFE;
constexpr int MAXPATH = 80;
