#pragma once
// A dialog as a resource describes it: the dialog's style, place and size in dialog units, its
// caption and font, and its controls in template order (which is also the Tab order and the order
// of the controls' creation). Dialog units are measured from the dialog's font: a horizontal
// unit is a quarter of its average character width, a vertical unit an eighth of its height.
//
// The makers below read like the lines of a resource script; each control's style flags are
// given in full (WS_CHILD | WS_VISIBLE are implied), so a template carries exactly the flags its
// resource has: a push button without WS_TABSTOP is skipped by Tab.

#include <string>
#include <utility>
#include <vector>

#include "DialogConstants.h"
#include "WinTypes.h"

namespace win {

// The classes a dialog control can have besides the registered ones.
enum class ControlClass { Button, Edit, Static, ScrollBar, ListBox, Registered };

// Id of controls the program never addresses (labels).
constexpr int NoControlId = -1;

struct DialogItemTemplate {
    int id = NoControlId;
    ControlClass controlClass = ControlClass::Static;
    std::string className;  // the registered class's name ("ColorControl"), for Registered
    std::string text;
    DWORD style = 0;  // BS_, SS_, ES_, SBS_, LBS_ and WS_ flags
    int x = 0;        // dialog units, from the dialog's client origin
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct DialogTemplate {
    DWORD style = 0;  // WS_ and DS_ flags of the dialog window
    int x = 0;        // dialog units, from the owner's client origin
    int y = 0;
    int cx = 0;  // client area, dialog units
    int cy = 0;
    std::string caption;
    std::string fontFace;  // empty: the system font
    int fontSize = 0;      // points
    std::vector<DialogItemTemplate> items;
};

inline DialogItemTemplate PushButton(std::string text, int id, int x, int y, int cx, int cy,
                                     DWORD style = 0) {
    return {id, ControlClass::Button, {}, std::move(text), BS_PUSHBUTTON | style, x, y, cx, cy};
}
inline DialogItemTemplate DefPushButton(std::string text, int id, int x, int y, int cx, int cy,
                                        DWORD style = 0) {
    return {id, ControlClass::Button, {}, std::move(text), BS_DEFPUSHBUTTON | style, x, y, cx, cy};
}
inline DialogItemTemplate GroupBox(std::string text, int id, int x, int y, int cx, int cy,
                                   DWORD style = 0) {
    return {id, ControlClass::Button, {}, std::move(text), BS_GROUPBOX | style, x, y, cx, cy};
}
// Static texts: left-aligned, right-aligned and centred.
inline DialogItemTemplate LText(std::string text, int id, int x, int y, int cx, int cy,
                                DWORD style = 0) {
    return {id, ControlClass::Static, {}, std::move(text), SS_LEFT | style, x, y, cx, cy};
}
inline DialogItemTemplate RText(std::string text, int id, int x, int y, int cx, int cy,
                                DWORD style = 0) {
    return {id, ControlClass::Static, {}, std::move(text), SS_RIGHT | style, x, y, cx, cy};
}
inline DialogItemTemplate CText(std::string text, int id, int x, int y, int cx, int cy,
                                DWORD style = 0) {
    return {id, ControlClass::Static, {}, std::move(text), SS_CENTER | style, x, y, cx, cy};
}
inline DialogItemTemplate EditText(int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, ControlClass::Edit, {}, {}, style, x, y, cx, cy};
}
// A horizontal scroll bar.
inline DialogItemTemplate ScrollBar(int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, ControlClass::ScrollBar, {}, {}, SBS_HORZ | style, x, y, cx, cy};
}
inline DialogItemTemplate ListBox(int id, int x, int y, int cx, int cy, DWORD style = 0) {
    return {id, ControlClass::ListBox, {}, {}, style, x, y, cx, cy};
}
// A control of a class the program registers (RegisterClass) before the dialog is made.
inline DialogItemTemplate Control(std::string text, int id, std::string className, DWORD style,
                                  int x, int y, int cx, int cy) {
    return {id, ControlClass::Registered, std::move(className), std::move(text), style, x, y, cx,
            cy};
}

}  // namespace win
