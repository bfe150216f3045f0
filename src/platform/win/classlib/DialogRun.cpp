// Modal runs of dialogs: on the screen with a message loop of their own, or under a test
// responder that acts on the dialog as the user would.

#include <QEventLoop>
#include <QWidget>

#include "Dialog.h"
#include "win/classlib/internal/DialogWindow.h"
#include "win/messaging/Messages.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/UserInput.h"
#include "win/widgets/internal/WindowHost.h"

int TDialog::Execute() {
    if (running_) return -1;
    running_ = true;
    ended_ = false;
    result_ = IDCANCEL;
    const HWND owner = Parent ? Parent->HWindow : HWND{};
    if (!Create()) {
        running_ = false;
        TakeDown();
        return -1;
    }
    if (win::WindowHost* host = win::FindWindowHost(owner)) host->EnableInput(false);
    // The set-up may have ended the dialog already.
    if (!ended_ && window_) {
        window_->Show();
        if (win::ModalResponder* responder = win::InstalledModalResponder())
            RunWithResponder(*responder);
        else
            RunLoop();
    }
    TakeDown();
    if (win::WindowHost* host = win::FindWindowHost(owner)) {
        host->EnableInput(true);
        if (QWidget* frame = host->Frame()) frame->activateWindow();
    }
    running_ = false;
    return result_;
}

void TDialog::RunLoop() {
    QEventLoop loop;
    window_->loop = &loop;
    if (!ended_) loop.exec();
    if (window_) window_->loop = nullptr;
}

int TDialog::AskResponder(win::ModalResponder& responder) {
    const HWND owner = Parent ? Parent->HWindow : HWND{};
    win::ModalQuestion question{
        win::ModalKind::Dialog, owner, templateName_, Title, 0, nullptr, HWindow};
    return responder.Answer(question);
}

void TDialog::RunWithResponder(win::ModalResponder& responder) {
    while (!ended_ && window_) {
        const int answer = AskResponder(responder);
        if (ended_ || !window_) break;
        // The answer ends the dialog as pressing that button would.
        if (!win::ClickButton(GetItemHandle(answer)))
            SendMessage(HWindow, WM_COMMAND, static_cast<WPARAM>(answer), 0);
        if (window_) window_->DeliverPaints();
        // A dialog that refuses to be cancelled would ask for ever.
        if (!ended_ && answer == IDCANCEL) ShutDownWindow(IDCANCEL);
    }
}
