#pragma once
// The one place where modal questions get their answers. Normally the user answers them on the
// screen; a test installs a responder and answers them from a script (see TestSeam.h).

#include <string>

#include "win/messaging/WinTypes.h"

namespace win {

enum class ModalKind { MessageBox, Dialog, FileName, TextInput };

struct ModalQuestion {
    ModalKind kind = ModalKind::MessageBox;
    HWND owner;
    std::string text;     // message text, prompt, the file pattern, or the dialog resource's name
                          // (a numbered resource's number in decimal)
    std::string caption;  // title
    UINT style = 0;       // MB_ flags of a message box
    // For a file name or a text input: the proposed text, which a responder may replace.
    std::string* answerText = nullptr;
    // The dialog running while the question is asked (null for a message box): the responder's
    // script may act on its controls as the user would (see DialogSeam.h).
    HWND dialog;
};

class ModalResponder {
public:
    virtual ~ModalResponder() = default;
    // Returns the answer code (IDOK, IDCANCEL, IDYES, ...).
    virtual int Answer(ModalQuestion& question) = 0;
};

// Installs `responder` (nullptr: the user answers again). It must outlive its use.
void InstallModalResponder(ModalResponder* responder);

// The installed responder, or nullptr when the user answers.
ModalResponder* InstalledModalResponder();

}  // namespace win
