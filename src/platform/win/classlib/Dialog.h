#pragma once
// Dialogs made from dialog templates (resources by name or number). A program dialog derives from
// TDialog, makes the control objects it needs in its constructor (each for one template control,
// found by id, handed over with AdoptChild), and is run modally with TModule::ExecDialog or
// Execute. Creating the dialog makes its window and all template controls, gives the program's
// control objects their windows (the other controls are made plain), runs the set-up and shows
// it. TDialog::SetupWindow creates the controls and then transfers TransferBuffer into them.
//
// Keyboard: Tab and Shift+Tab move the focus through the controls with WS_TABSTOP in template
// order (the first of them has the focus when the dialog opens); Enter presses the focused push
// button, else the default one (BS_DEFPUSHBUTTON, else IDOK); Escape presses Cancel (IDCANCEL).
// Closing the dialog's window counts as Cancel.

#include <memory>
#include <string>

#include "Modal.h"
#include "Window.h"
#include "win/messaging/DialogConstants.h"
#include "win/messaging/DialogTemplate.h"

class TControl;

namespace win {
class DialogWindow;
}  // namespace win

class TDialog : public TWindowsObject {
public:
    TDialog(TWindowsObject* parent, const char* resourceName, TModule* module = nullptr);
    TDialog(TWindowsObject* parent, int resourceId, TModule* module = nullptr);
    ~TDialog() override;

    // Runs the dialog modally and returns the result it ended with; -1 when it could not be
    // created (no such template, or a control of a class nobody registered). Meanwhile the owner
    // (the parent's window) takes no input, while other windows' messages, timer ticks among
    // them, go on. With a test responder installed the dialog is made and set up as on the screen
    // and the responder is asked (see AskResponder).
    virtual int Execute();
    // True once the modal run has ended, while its window may still be up.
    bool HasEnded() const { return ended_; }

    // The close operation with a result: the focus leaves the controls (which may still
    // notify), then, if CanClose, the data is transferred out of the controls (TF_GETDATA) and
    // the dialog ends with `result`. Once ended, the dialog hears no more control notifications.
    virtual void CloseWindow(int result);
    // The close operation of windows ends a dialog through Cancel.
    void CloseWindow() override;
    // Ends the dialog with `result` at once, asking nothing: a modal run returns it; a dialog not
    // running modally has its window destroyed.
    virtual void ShutDownWindow(int result);
    void ShutDownWindow() override;

    // OK (IDOK): CloseWindow(IDOK). Cancel (IDCANCEL): ends with IDCANCEL, transferring nothing.
    virtual void Ok(TMessage& msg);
    virtual void Cancel(TMessage& msg);

    // The window of the template control `id`, or the null handle.
    HWND GetItemHandle(int id) const;

    // Gives `control` the window of the free template control with its id. False when the dialog
    // is not being created, or its template has no free control of this id.
    bool AttachControl(TControl& control) override;

protected:
    // A dialog made from a template of its own rather than a resource (the ready-made dialogs).
    TDialog(TWindowsObject* parent, const win::DialogTemplate& source, std::string name,
            TModule* module);

    void SetupWindow() override;
    bool Respond(TMessage& msg) override;
    bool CreateScreenWindow() override;

    // Asked when the dialog runs under a test responder, once it is set up and shown, until it
    // has ended: puts a ModalKind::Dialog question naming the running dialog and returns the
    // answer. An answer that did not end the dialog is then pressed as that button would be.
    virtual int AskResponder(win::ModalResponder& responder);

private:
    void WMClose(TMessage& msg);
    void RunWithResponder(win::ModalResponder& responder);
    void RunLoop();
    void TakeDown();

    static const win::ResponseTable<TDialog> Responses;

    const win::DialogTemplate* source_ = nullptr;  // null: looked up when created
    std::string templateName_;
    int templateNumber_ = 0;
    std::unique_ptr<win::DialogWindow> window_;
    bool running_ = false;
    bool ended_ = false;
    int result_ = 0;
};
