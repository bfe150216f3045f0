#include "FileDialog.h"

#include <QDir>
#include <algorithm>
#include <cstring>

#include "UserInput.h"
#include "WindowHost.h"
#include "WindowRegistry.h"
#include "WindowText.h"
#include "gdi/ProgramText.h"

namespace {

// Both templates are built once and live as long as the program, so the returned reference stays
// valid. Any id other than SD_FILESAVE gets the open dialog.
const win::DialogTemplate& FileTemplate(int resourceId) {
    using namespace win;
    const auto make = [](const char* caption) {
        return DialogTemplate{WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                              20,
                              20,
                              184,
                              124,
                              caption,
                              "",
                              0,
                              {
                                  LText("File name:", NoControlId, 6, 8, 36, 10),
                                  EditText(TFileDialog::NameId, 42, 6, 98, 12,
                                           WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL),
                                  LText("Directory:", NoControlId, 6, 22, 36, 10),
                                  LText("", TFileDialog::DirectoryId, 42, 22, 98, 10),
                                  LText("Files:", NoControlId, 6, 36, 36, 10),
                                  ListBox(TFileDialog::ListId, 6, 48, 134, 70,
                                          LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP),
                                  DefPushButton("&OK", IDOK, 146, 6, 34, 14, WS_TABSTOP),
                                  PushButton("&Cancel", IDCANCEL, 146, 24, 34, 14, WS_TABSTOP),
                              }};
    };
    static const DialogTemplate open = make("File Open");
    static const DialogTemplate save = make("File Save As");
    return resourceId == SD_FILESAVE ? save : open;
}

bool HasWildcards(const std::string& text) {
    return text.find_first_of("*?") != std::string::npos;
}

// The part after the last directory separator.
std::string NamePart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DirectoryPart(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// ".pal" of "*.pal"; empty when the pattern has no plain extension ("*", "*.*").
std::string ExtensionOf(const std::string& pattern) {
    const std::string name = NamePart(pattern);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return {};
    const std::string extension = name.substr(dot);
    return HasWildcards(extension) ? std::string() : extension;
}

// Strips spaces only, at both ends; a text of nothing but spaces becomes empty, which Ok ignores.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

const win::ResponseTable<TFileDialog> TFileDialog::Responses{
    win::OnChild(ListId, &TFileDialog::ListNotified),
};

TFileDialog::TFileDialog(TWindowsObject* parent, int resourceId, char* filePath, TModule* module)
    : TDialog(parent, FileTemplate(resourceId), resourceId == SD_FILESAVE ? "FILESAVE" : "FILEOPEN",
              module),
      FilePath(filePath) {
    // AdoptChild takes over ownership; the members keep plain pointers for later calls. The
    // MAXPATH limit here counts characters, not bytes, so Ok still has to check the size of the
    // path.
    name_ = AdoptChild(std::make_unique<TEdit>(this, NameId, MAXPATH));
    directory_ = AdoptChild(std::make_unique<TStatic>(this, DirectoryId, 0));
    files_ = AdoptChild(std::make_unique<TListBox>(this, ListId));
}

bool TFileDialog::Respond(TMessage& msg) {
    return Responses.Dispatch(*this, msg) || TDialog::Respond(msg);
}

void TFileDialog::SetupWindow() {
    TDialog::SetupWindow();
    const std::string start = FilePath ? std::string(FilePath, strnlen(FilePath, MAXPATH - 1)) : "";
    pattern_ = HasWildcards(start) ? start : "*" + ExtensionOf(start.empty() ? "*.*" : start);
    name_->SetText(start.c_str());
    FillList();
}

void TFileDialog::FillList() {
    files_->ClearList();
    const std::string directory = DirectoryPart(pattern_);
    const QDir listed(directory.empty() ? QDir::current() : QDir(gdi::FromProgramText(directory)));
    directory_->SetText(gdi::ToProgramText(listed.absolutePath()).c_str());
    const QStringList names = listed.entryList({gdi::FromProgramText(NamePart(pattern_))},
                                               QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        files_->AddString(gdi::ToProgramText(name).c_str());
}

void TFileDialog::ListNotified(TMessage& msg) {
    const WORD code = HIWORD(static_cast<DWORD>(msg.LParam));
    char line[MAXPATH];
    if (code == LBN_SELCHANGE) {
        const int index = files_->GetSelIndex();
        if (index >= 0 && files_->GetStringLen(index) < MAXPATH) {
            files_->GetString(line, index);
            name_->SetText(line);
        }
    } else if (code == LBN_DBLCLK) {
        Ok(msg);
    }
}

void TFileDialog::Ok(TMessage& msg) {
    const std::string typed = Trimmed(win::WindowText(name_->HWindow));
    if (typed.empty()) return;
    if (HasWildcards(typed)) {
        // A new pattern: list its files and stay.
        pattern_ = typed;
        FillList();
        return;
    }
    std::string path = DirectoryPart(pattern_) + typed;
    if (!typed.empty() && typed.front() == '/') path = typed;
    if (NamePart(path).find('.') == std::string::npos) path += ExtensionOf(pattern_);
    if (FilePath) {
        const std::size_t count = std::min<std::size_t>(path.size(), MAXPATH - 1);
        std::memcpy(FilePath, path.data(), count);
        FilePath[count] = '\0';
    }
    TDialog::Ok(msg);
}

int TFileDialog::AskResponder(win::ModalResponder& responder) {
    std::string answer = win::WindowText(name_->HWindow);
    const std::string proposed = answer;
    const HWND owner = Parent ? Parent->HWindow : HWND{};
    win::ModalQuestion question{
        win::ModalKind::FileName, owner, pattern_, Title, 0, &answer, HWindow};
    const int result = responder.Answer(question);
    if (result == IDOK && !HasEnded() && answer != proposed) {
        win::WindowHost* host = win::FindWindowHost(name_->HWindow);
        if (host) win::TypeInto(host->widget(), "\b" + answer);
    }
    return result;
}
