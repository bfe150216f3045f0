#pragma once
// What tests use to drive windows without a screen and without waiting: scripted answers to modal
// questions, a clock they move themselves, commands and presses sent the way the user sends
// them, and the client bitmap to read back. Runs on Qt's offscreen platform.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "DialogSeam.h"
#include "gdi/Bitmap.h"
#include "win/classlib/Application.h"
#include "win/classlib/Modal.h"
#include "win/messaging/Clock.h"
#include "win/messaging/WinTypes.h"

namespace win::test {

// A clock that moves only when told. Installed for its lifetime. Moving it fires the timers that
// fall due, one tick per period, in time order.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::uint32_t start = 0);
    ~ManualClock() override;

    std::uint32_t Milliseconds() override;
    bool DrivesTimers() const override { return false; }
    // A paused program handles no ticks: the time passes without firing timers.
    void Wait(std::uint32_t milliseconds) override { now_ += milliseconds; }

    void Advance(std::uint32_t milliseconds);
    // Every reading moves the clock on by `milliseconds` first (without firing timers, as a
    // busy wait that handles no messages would see it).
    void AdvanceOnEachRead(std::uint32_t milliseconds) { perRead_ = milliseconds; }

private:
    std::uint32_t now_;
    std::uint32_t perRead_ = 0;
};

// The free area of a screen, as a window manager gives it, that windows made in memory (which
// have no screen of their own and are magnified without limit) take for theirs while this lives.
class PretendedScreen final {
public:
    PretendedScreen(int width, int height);
    ~PretendedScreen();
    PretendedScreen(const PretendedScreen&) = delete;
    PretendedScreen& operator=(const PretendedScreen&) = delete;
};

// Answers modal questions from a script, in order, and records every question asked.
// Installed for its lifetime. A question with no scripted answer left is recorded as
// unanswered and gets IDCANCEL.
class ScriptedAnswers final : public ModalResponder {
public:
    using Script = std::function<int(ModalQuestion&)>;

    ScriptedAnswers();
    ~ScriptedAnswers() override;

    void Push(int answer);
    void Push(Script script);

    int Answer(ModalQuestion& question) override;

    const std::vector<ModalQuestion>& Asked() const { return asked_; }
    int Unanswered() const { return unanswered_; }
    std::size_t Pending() const { return script_.size(); }

private:
    std::deque<Script> script_;
    std::vector<ModalQuestion> asked_;
    int unanswered_ = 0;
};

// Runs what is queued: posted messages, paint messages, windows closed meanwhile.
void ProcessMessages();

// Chooses a menu item through the window's menu bar, as the user would. False (and nothing
// sent) when the window has no such item, the item is grayed or disabled, or a modal dialog of
// the window is running.
bool ChooseMenuItem(HWND window, UINT command);

// Sends a command by number straight to the window's handler, as the program does itself (the
// menu's state is not consulted).
void SendCommand(HWND window, UINT command);

// A left-button press and release at a client pixel, through the window's widget.
void PressAt(HWND window, int x, int y);
// A left-button double click at a client pixel: press, release, double click, release.
void DoubleClickAt(HWND window, int x, int y);
// A press and release at a pixel of the area on screen that shows the client bitmap (at a
// magnification above 1 each client pixel is shown as a block of them).
void PressShownAt(HWND window, int x, int y);
// A key (VK_ code) pressed over the window's client area, through its widget; with `control`,
// as Ctrl with the key.
void PressClientKey(HWND window, UINT virtualKey);
void PressClientKey(HWND window, UINT virtualKey, bool control);
// The same press and key as the window system queues them while the program is busy: they
// reach the window when the message loop next runs.
void PostPressAt(HWND window, int x, int y);
void PostClientKey(HWND window, UINT virtualKey);

// The pointer moved to a client pixel over the window's client area, no button held.
void MovePointerTo(HWND window, int x, int y);
// The same with Shift held down.
void MovePointerWithShiftTo(HWND window, int x, int y);
// A drag with the left button: pressed at a client pixel, moved to others with the button held,
// and released.
void PressDownAt(HWND window, int x, int y);
void DragPointerTo(HWND window, int x, int y);
void ReleaseAt(HWND window, int x, int y);
// [ or ] with Shift, as most keyboards type a brace; now, or queued as the window system queues
// keys while the program is busy.
void PressShiftedBracket(HWND window, UINT virtualKey);
void PostShiftedBracket(HWND window, UINT virtualKey);
// The pointer left the window's client area.
void MovePointerAway(HWND window);
// The text shown beside the pointer over the window; empty when none is.
std::string PointerTipText(HWND window);

// Resizes the client area as the user does by dragging the frame.
void ResizeClient(HWND window, int width, int height);
// Maximises the window as the frame's maximise button does.
void MaximizeWindow(HWND window);
// Asks the window to close through its frame (close box, Alt+F4, the window manager), as the
// window system does.
void CloseThroughFrame(HWND window);

// Paints now what drawing through the window's DCs has changed since it was last shown, at the
// window's magnification, as a window on a screen shows it at once (on the offscreen platform,
// where nothing is shown by itself, into the window's backing store).
void ShowClientNow(HWND window);
// Paints the whole client area again, as when another window moved off it uncovers it.
void ExposeClientNow(HWND window);
// The client areas drawn and not yet shown, in client pixels, each row of them merged.
std::vector<RECT> AreasWaitingToShow(HWND window);
// What the window's client area shows now: the pixels painted into its backing store on the
// offscreen platform, n times the client bitmap's size at magnification n (as far as the widget
// reaches). An empty bitmap for a window that does not exist.
gdi::Bitmap ShownClient(HWND window);

// The window's client bitmap, or nullptr for a window that does not exist.
const gdi::Bitmap* ClientBitmap(HWND window);

// The title shown in the window's frame (empty for a window that does not exist).
std::string FrameTitle(HWND window);

// Whether the window's frame shows an icon of the program's.
bool FrameHasIcon(HWND window);

// The size of the area on screen that shows the client bitmap.
struct ShownSize {
    int width = 0;
    int height = 0;
    bool operator==(const ShownSize&) const = default;
};
ShownSize ClientAreaShown(HWND window);

// One line of a menu bar as the user sees it.
struct ShownMenuItem {
    std::string popup;  // the popup's title on its first line, empty on the others
    std::string text;   // "-" for a separator
    bool enabled = false;
    bool checked = false;
};
std::vector<ShownMenuItem> ShownMenu(HWND window);

// The picture on the desktop clipboard as a bitmap; 0 x 0 when it holds none.
gdi::Bitmap ClipboardPicture();

// Takes a picture of the screen where the window's frame lies, as the window system shows it, and
// writes it as a PNG file. False when the window does not exist or the file cannot be written.
bool SaveScreenshot(HWND window, const std::string& path);

// Runs the application (TApplication::Run, with its message loop), calling `atStart` once the loop
// is running. A loop still running after `timeoutMilliseconds` is ended with status 99.
void RunWithWatchdog(TApplication& app, std::function<void()> atStart, int timeoutMilliseconds);

}  // namespace win::test
