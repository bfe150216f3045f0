#pragma once
// The ready-made input dialog: a prompt, one edit box and the OK and Cancel buttons. The edit box
// starts with the buffer's text and takes at most bufferSize - 1 characters; OK copies its text
// back into the buffer, Cancel leaves the buffer alone. Under a test responder it asks a
// ModalKind::TextInput question whose answerText proposes the edit box's text; an answer of IDOK
// types the (replaced) text in as the user would, then presses OK.

#include <string>

#include "Dialog.h"
#include "Edit.h"

class TInputDialog : public TDialog {
public:
    static constexpr int PromptId = 101;
    static constexpr int InputId = 102;

    TInputDialog(TWindowsObject* parent, const char* title, const char* prompt, char* buffer,
                 WORD bufferSize, TModule* module = nullptr);

    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    std::string Prompt;
    char* Buffer;
    WORD BufferSize;
    // NOLINTEND(readability-identifier-naming)

    void TransferData(WORD direction) override;

protected:
    void SetupWindow() override;
    int AskResponder(win::ModalResponder& responder) override;

private:
    std::string caption_;
    TStatic* prompt_;
    TEdit* input_;
};
