#include "Dialog.h"

#include <QEventLoop>

#include "Control.h"
#include "win/classlib/internal/DialogWindow.h"
#include "win/messaging/Resources.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

const win::ResponseTable<TDialog> TDialog::Responses{
    win::OnChild(IDOK, &TDialog::Ok),
    win::OnChild(IDCANCEL, &TDialog::Cancel),
    // Enter and Escape in a dialog without such buttons.
    win::OnCommand(IDOK, &TDialog::Ok),
    win::OnCommand(IDCANCEL, &TDialog::Cancel),
    win::OnMessage(WM_CLOSE, &TDialog::WMClose),
};

TDialog::TDialog(TWindowsObject* parent, const char* resourceName, TModule* module)
    : TWindowsObject(parent, module), templateName_(resourceName ? resourceName : "") {}

TDialog::TDialog(TWindowsObject* parent, int resourceId, TModule* module)
    : TWindowsObject(parent, module),
      templateName_(std::to_string(resourceId)),
      templateNumber_(resourceId) {}

TDialog::TDialog(TWindowsObject* parent, const win::DialogTemplate& source, std::string name,
                 TModule* module)
    : TWindowsObject(parent, module), source_(&source), templateName_(std::move(name)) {}

TDialog::~TDialog() {
    // Widgets that go from here on tell this half-destroyed dialog nothing.
    if (window_) window_->Silence();
}

bool TDialog::CreateScreenWindow() {
    const win::DialogTemplate* source = source_;
    if (!source) {
        source = templateNumber_ != 0 ? win::FindDialogTemplate(templateNumber_)
                                      : win::FindDialogTemplate(templateName_);
    }
    if (!source) return false;
    Title = source->caption;
    window_ = win::DialogWindow::Make(*this, *source);
    if (!window_) return false;
    HWindow = window_->Handle();
    return true;
}

void TDialog::SetupWindow() {
    TWindowsObject::SetupWindow();
    if (window_) window_->AttachRemaining(*this);
    TransferData(TF_SETDATA);
}

bool TDialog::AttachControl(TControl& control) {
    return window_ && window_->Attach(control);
}

HWND TDialog::GetItemHandle(int id) const {
    return window_ ? window_->ItemHandle(id) : HWND{};
}

bool TDialog::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TWindowsObject::Respond(msg);
}

void TDialog::Ok(TMessage&) {
    CloseWindow(IDOK);
}

void TDialog::Cancel(TMessage&) {
    ShutDownWindow(IDCANCEL);
}

void TDialog::WMClose(TMessage& msg) {
    Cancel(msg);
}

void TDialog::CloseWindow(int result) {
    // The control with the focus gives it up first, as a click on a button takes it, so that a
    // control that reports on losing the focus has reported before the data is read.
    if (window_) window_->TakeFocusFromControls();
    if (!CanClose()) return;
    TransferData(TF_GETDATA);
    ShutDownWindow(result);
}

void TDialog::CloseWindow() {
    TMessage msg{HWindow, WM_CLOSE, 0, 0, 0};
    Cancel(msg);
}

void TDialog::ShutDownWindow(int result) {
    if (running_) {
        // The run ends; the window goes when the run returns.
        if (ended_) return;
        ended_ = true;
        result_ = result;
        // An ended dialog hears its controls no more: a notification now (the focus lost while
        // the window goes) would act on a dialog the user has left.
        if (window_) window_->Silence();
        if (window_ && window_->loop) window_->loop->exit();
        return;
    }
    TakeDown();
}

void TDialog::ShutDownWindow() {
    ShutDownWindow(IDCANCEL);
}

void TDialog::TakeDown() {
    if (!window_) return;
    window_->BeginClosing();
    window_->ShutDownPlainControls();
    TWindowsObject::ShutDownWindow();
    window_.reset();
}
