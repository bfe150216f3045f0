#include "MessageBox.h"

#include <QMessageBox>
#include <utility>
#include <vector>

#include "Modal.h"
#include "gdi/internal/ProgramText.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/WindowHost.h"

namespace win {

namespace {

struct ButtonSet {
    std::vector<std::pair<QMessageBox::StandardButton, int>> buttons;  // Qt button, answer
    int cancelAnswer = IDCANCEL;  // when the box is closed without a button
};

ButtonSet ButtonsFor(UINT style) {
    switch (style & MB_TYPEMASK) {
        case MB_OKCANCEL:
            return {{{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}, IDCANCEL};
        case MB_ABORTRETRYIGNORE:
            return {{{QMessageBox::Abort, IDABORT},
                     {QMessageBox::Retry, IDRETRY},
                     {QMessageBox::Ignore, IDIGNORE}},
                    IDABORT};
        case MB_YESNOCANCEL:
            return {{{QMessageBox::Yes, IDYES},
                     {QMessageBox::No, IDNO},
                     {QMessageBox::Cancel, IDCANCEL}},
                    IDCANCEL};
        case MB_YESNO:
            return {{{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}, IDNO};
        case MB_RETRYCANCEL:
            return {{{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}, IDCANCEL};
        default:
            return {{{QMessageBox::Ok, IDOK}}, IDOK};
    }
}

QMessageBox::Icon IconFor(UINT style) {
    switch (style & MB_ICONMASK) {
        case MB_ICONHAND:
            return QMessageBox::Critical;
        case MB_ICONQUESTION:
            return QMessageBox::Question;
        case MB_ICONEXCLAMATION:
            return QMessageBox::Warning;
        case MB_ICONASTERISK:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
    }
}

int AskOnScreen(HWND owner, const char* text, const char* caption, UINT style) {
    WindowHost* ownerHost = FindWindowHost(owner);
    QMessageBox box(IconFor(style), gdi::FromProgramText(caption ? caption : ""),
                    gdi::FromProgramOrFileText(text ? text : ""), QMessageBox::NoButton,
                    ownerHost ? ownerHost->Frame() : nullptr);
    const ButtonSet set = ButtonsFor(style);
    QMessageBox::StandardButtons buttons;
    for (const auto& [button, answer] : set.buttons)
        buttons |= button;
    box.setStandardButtons(buttons);
    const int chosen = box.exec();
    for (const auto& [button, answer] : set.buttons) {
        if (chosen == button) return answer;
    }
    return set.cancelAnswer;
}

}  // namespace

}  // namespace win

int MessageBox(HWND owner, const char* text, const char* caption, UINT style) {
    if (win::ModalResponder* responder = win::InstalledModalResponder()) {
        win::ModalQuestion question{win::ModalKind::MessageBox,
                                    owner,
                                    text ? text : "",
                                    caption ? caption : "",
                                    style,
                                    nullptr,
                                    HWND{}};
        return responder->Answer(question);
    }
    return win::AskOnScreen(owner, text, caption, style);
}
