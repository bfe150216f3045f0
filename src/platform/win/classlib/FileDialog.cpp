#include "FileDialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <cstring>

#include "MessageBox.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/internal/UserInput.h"
#include "win/widgets/internal/WindowHost.h"

namespace {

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

// Names on disk are bytes (UTF-8 here); the widgets hold characters. Converting through the
// file system's own encoding keeps every name's bytes, whatever the program's text encoding.
QString FromFileName(const std::string& bytes) {
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToFileName(const QString& name) {
    const QByteArray bytes = QFile::encodeName(name);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

template <typename Widget>
Widget* WidgetOf(HWND window) {
    win::WindowHost* host = win::FindWindowHost(window);
    return host ? qobject_cast<Widget*>(host->Widget()) : nullptr;
}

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
    // Appended, not "*" + ...: GCC 12 at -O3 warns falsely on a literal plus a string.
    pattern_ = start;
    if (!HasWildcards(start)) {
        pattern_.assign(1, '*');
        pattern_.append(ExtensionOf(start.empty() ? "*.*" : start));
    }
    if (auto* edit = WidgetOf<QLineEdit>(name_->HWindow)) edit->setText(FromFileName(start));
    FillList();
}

void TFileDialog::FillList() {
    files_->ClearList();
    const std::string directory = DirectoryPart(pattern_);
    const QDir listed(directory.empty() ? QDir::current() : QDir(FromFileName(directory)));
    if (auto* label = WidgetOf<QLabel>(directory_->HWindow)) label->setText(listed.absolutePath());
    const QStringList names = listed.entryList({FromFileName(NamePart(pattern_))}, QDir::Files,
                                               QDir::Name | QDir::IgnoreCase);
    if (auto* list = WidgetOf<QListWidget>(files_->HWindow)) list->addItems(names);
}

void TFileDialog::ListNotified(TMessage& msg) {
    const WORD code = HIWORD(static_cast<DWORD>(msg.LParam));
    if (code == LBN_SELCHANGE) {
        auto* list = WidgetOf<QListWidget>(files_->HWindow);
        auto* edit = WidgetOf<QLineEdit>(name_->HWindow);
        if (list && edit && list->currentItem()) edit->setText(list->currentItem()->text());
    } else if (code == LBN_DBLCLK) {
        Ok(msg);
    }
}

void TFileDialog::Ok(TMessage& msg) {
    const std::string typed = Trimmed(TypedName());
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
    if (path.size() >= MAXPATH) {
        // Cut short, the path would name another file: refused, and the dialog stays.
        const std::string text = "The path " + path + " is too long: at most " +
                                 std::to_string(MAXPATH - 1) + " bytes can be used.";
        MessageBox(HWindow, text.c_str(), "Error", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (FilePath) std::memcpy(FilePath, path.c_str(), path.size() + 1);
    TDialog::Ok(msg);
}

std::string TFileDialog::TypedName() const {
    auto* edit = WidgetOf<QLineEdit>(name_->HWindow);
    return edit ? ToFileName(edit->text()) : std::string();
}

int TFileDialog::AskResponder(win::ModalResponder& responder) {
    std::string answer = TypedName();
    const std::string proposed = answer;
    const HWND owner = Parent ? Parent->HWindow : HWND{};
    win::ModalQuestion question{
        win::ModalKind::FileName, owner, pattern_, Title, 0, &answer, HWindow};
    const int result = responder.Answer(question);
    if (result == IDOK && !HasEnded() && answer != proposed) {
        win::WindowHost* host = win::FindWindowHost(name_->HWindow);
        if (host) win::TypeInto(host->Widget(), QStringLiteral("\b") + FromFileName(answer));
    }
    return result;
}
