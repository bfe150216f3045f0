#pragma once
// The screen side of one dialog: its frame and the widgets of its template's controls, laid out
// from the dialog's units, and the table that ties each control to its window once an object has
// taken it. Platform-internal.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "win/classlib/Control.h"
#include "win/messaging/DialogTemplate.h"
#include "win/widgets/internal/DialogUnits.h"

class QEventLoop;

namespace win {

class WindowHost;

class DialogWindow {
public:
    // Makes the frame and the control widgets of `source` for `dialog`, hidden. nullptr when a
    // control names a class nobody registered.
    static std::unique_ptr<DialogWindow> Make(TWindowsObject& dialog, const DialogTemplate& source);
    // The screen side of a running dialog, or nullptr.
    static DialogWindow* Of(HWND dialog);
    ~DialogWindow();
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    HWND Handle() const { return hwnd_; }
    QWidget* Frame() const { return frame_; }

    // Gives `control` the window of the free template control with its id. False when there is
    // none.
    bool Attach(TControl& control);
    // Gives the controls no object took plain objects of their own.
    void AttachRemaining(TWindowsObject& dialog);
    HWND ItemHandle(int id) const;
    // The widget of the template's control at `index` (template order), or nullptr.
    QWidget* ItemWidget(std::size_t index) const;
    // The id of the control whose window is `widget` or holds it; 0 for none.
    int IdOfWidget(const QWidget* widget) const;
    // The button Enter presses when no push button has the focus.
    int DefaultButtonId() const;

    // Shows the dialog above its owner, modal to it, and gives the focus to the first control
    // with a tab stop. Controls of registered classes get their first paint.
    void Show();
    // Sends the paint messages the controls of registered classes are waiting for.
    void DeliverPaints();
    // The control with the focus loses it, and may tell the dialog so.
    void TakeFocusFromControls();
    // Before the windows go: no control notifies any more, then the focus leaves the controls.
    void BeginClosing();
    // No control notifies any more, and none is told anything.
    void Silence();
    void ShutDownPlainControls();

    QEventLoop* loop = nullptr;  // the modal loop while one runs

private:
    struct Item {
        const DialogItemTemplate* source = nullptr;
        QPointer<QWidget> widget;  // null for a registered class until an object takes it
        RECT placement;            // pixels of the client area
        HWND hwnd;
    };

    DialogWindow() = default;
    void MakeWidgets(const DialogTemplate& source);
    // Makes the window of `item` for `control`.
    void Take(Item& item, TControl& control);

    HWND hwnd_;
    QPointer<QWidget> frame_;
    DialogBaseUnits units_;
    QObject* keys_ = nullptr;  // Enter and Escape, owned by the frame
    std::vector<Item> items_;
    std::vector<std::unique_ptr<TControl>> plainControls_;
};

}  // namespace win
