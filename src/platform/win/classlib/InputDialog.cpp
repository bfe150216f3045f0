#include "InputDialog.h"

#include <QWidget>

#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/UserInput.h"
#include "win/widgets/internal/WindowHost.h"
#include "win/widgets/internal/WindowText.h"

namespace {

const win::DialogTemplate& InputTemplate() {
    using namespace win;
    static const DialogTemplate source{
        WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
        20,
        24,
        180,
        64,
        "",
        "",
        0,
        {
            LText("", TInputDialog::PromptId, 10, 8, 160, 10),
            EditText(TInputDialog::InputId, 10, 20, 160, 12,
                     WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL),
            DefPushButton("&OK", IDOK, 47, 42, 40, 14, WS_TABSTOP),
            PushButton("&Cancel", IDCANCEL, 93, 42, 40, 14, WS_TABSTOP),
        }};
    return source;
}

}  // namespace

TInputDialog::TInputDialog(TWindowsObject* parent, const char* title, const char* prompt,
                           char* buffer, WORD bufferSize, TModule* module)
    : TDialog(parent, InputTemplate(), "INPUTDIALOG", module),
      Prompt(prompt ? prompt : ""),
      Buffer(buffer),
      BufferSize(bufferSize),
      caption_(title ? title : "") {
    prompt_ = AdoptChild(std::make_unique<TStatic>(this, PromptId, 0));
    input_ = AdoptChild(std::make_unique<TEdit>(this, InputId, bufferSize));
}

void TInputDialog::SetupWindow() {
    SetCaption(caption_.c_str());
    TDialog::SetupWindow();
}

void TInputDialog::TransferData(WORD direction) {
    if (direction == TF_SETDATA) {
        prompt_->SetText(Prompt.c_str());
        if (Buffer && BufferSize > 0) input_->Transfer(Buffer, TF_SETDATA);
    } else if (direction == TF_GETDATA && Buffer && BufferSize > 0) {
        input_->Transfer(Buffer, TF_GETDATA);
    }
}

int TInputDialog::AskResponder(win::ModalResponder& responder) {
    std::string answer = win::WindowText(input_->HWindow);
    const std::string proposed = answer;
    const HWND owner = Parent ? Parent->HWindow : HWND{};
    win::ModalQuestion question{
        win::ModalKind::TextInput, owner, Prompt, Title, 0, &answer, HWindow};
    const int result = responder.Answer(question);
    if (result == IDOK && !HasEnded() && answer != proposed) {
        win::WindowHost* host = win::FindWindowHost(input_->HWindow);
        // Select-all, erase, then the answer key by key: the text limit applies as to a user.
        if (host) win::TypeInto(host->Widget(), "\b" + answer);
    }
    return result;
}
