#pragma once
// What a test's script does with a running dialog (ModalQuestion::dialog), acting as the user
// would: keystrokes into edit boxes, clicks on lines, buttons and controls, scroll actions and
// thumb drags, all delivered to the controls' widgets so that the focus moves and the controls
// notify the dialog as they do on the screen. Controls are named by their template ids. After
// each action the controls of registered classes get the paint messages they wait for, as the
// dialog's message loop would deliver them. Part of the test seam library.

#include <string>
#include <string_view>
#include <vector>

#include "gdi/Bitmap.h"
#include "gdi/GdiTypes.h"
#include "win/messaging/DialogConstants.h"
#include "win/messaging/WinTypes.h"

namespace win::test {

// Gives edit box `id` the focus as Tab does (selecting its text, so the first key replaces it)
// and types `text` key by key; '\b' is Backspace. The box's text limit applies.
void TypeText(HWND dialog, int id, std::string_view text);

// Clicks line `index` of list box `id` (the list takes the focus first). False when there is no
// such line.
bool PickListLine(HWND dialog, int id, int index);
// Double-clicks line `index` of list box `id`.
bool DoubleClickListLine(HWND dialog, int id, int index);

// A press and release of scroll bar `id` on an arrow (SB_LINEUP, SB_LINEDOWN) or on the track
// beside the thumb (SB_PAGEUP, SB_PAGEDOWN). False when that part is not there to press.
bool ScrollAction(HWND dialog, int id, WORD action);
// Presses the thumb of scroll bar `id` and drags it to `position`, keeping the button down.
void DragThumb(HWND dialog, int id, int position);
// Lets the thumb go where it was dragged.
void ReleaseThumb(HWND dialog, int id);

// A click, or a double click, in the middle of control `id`.
void ClickControl(HWND dialog, int id);
void DoubleClickControl(HWND dialog, int id);
// Clicks push button `id`. False when it is not there or disabled.
bool PressButton(HWND dialog, int id);

// A key pressed and released on the control with the focus (VK_ codes; letters and digits by
// their characters).
void PressKey(HWND dialog, UINT virtualKey, bool shift = false);
// The same, when the message loop next runs.
void PostKey(HWND dialog, UINT virtualKey, bool shift = false);

// Readers.
std::string ControlText(HWND dialog, int id);
int ScrollPosition(HWND dialog, int id);
std::vector<std::string> ListLines(HWND dialog, int id);
// How list box `id` shows its lines: the height of its first line and of the part of the box
// that shows lines, in pixels; zeros when there is no such list box or it has no lines.
struct ListView {
    int lineHeight = 0;
    int viewHeight = 0;
};
ListView ListViewOf(HWND dialog, int id);
// The bitmap of a control of a registered class, or nullptr.
const gdi::Bitmap* ControlBitmap(HWND dialog, int id);
std::string DialogCaption(HWND dialog);
// Where control `id` lies in the dialog's client area, in pixels (empty when there is none).
RECT ControlRect(HWND dialog, int id);
// The client area's size in pixels, as a rectangle at 0, 0.
RECT DialogClientRect(HWND dialog);
// The id of the control with the keyboard focus; 0 when none of the dialog's has it.
int FocusedControl(HWND dialog);

// Template controls by their place in the template (counting every control, labels too).
// How `text` would show in one: its size in the control's own font, and the room the control
// leaves for a line of text (an edit box's inside its frame and margins, less the cursor after
// the last character). Pixels; all zero when there is no such control.
struct TextFit {
    int width = 0;
    int height = 0;
    int roomWidth = 0;
    int roomHeight = 0;
};
TextFit MeasureItemText(HWND dialog, std::size_t index, std::string_view text);
// Where it lies in the dialog's client area, in pixels (empty when there is none).
RECT ItemRect(HWND dialog, std::size_t index);

}  // namespace win::test
