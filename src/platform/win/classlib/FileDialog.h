#pragma once
// The ready-made file dialog (SD_FILEOPEN "File Open", SD_FILESAVE "File Save As"): a file name
// edit box, the directory, and a list of the files in it that match the pattern. The path buffer
// (MAXPATH bytes) starts with a pattern such as "*.pal" (or a name) and, on OK, receives the
// chosen path: a listed file's name, or the typed name, which gets the pattern's extension
// (".pal") when it has none. A typed pattern lists its files instead of closing the dialog. Paths
// are file name bytes (UTF-8 on this system), kept as they are on disk; a path that does not fit
// the buffer is refused with a message, never cut.
// Under a test responder it asks a ModalKind::FileName question whose answerText proposes the
// edit box's text (file name bytes); an answer of IDOK types the (replaced) text in, then
// presses OK.

#include <string>

#include "Dialog.h"
#include "Edit.h"
#include "ListBox.h"

class TFileDialog : public TDialog {
public:
    static constexpr int NameId = 101;
    static constexpr int DirectoryId = 102;
    static constexpr int ListId = 103;

    TFileDialog(TWindowsObject* parent, int resourceId, char* filePath, TModule* module = nullptr);

    // The class library's public fields: the windows' shared state, in their own capitals.
    // NOLINTBEGIN(readability-identifier-naming)
    char* FilePath;
    // NOLINTEND(readability-identifier-naming)

    void Ok(TMessage& msg) override;

protected:
    void SetupWindow() override;
    bool Respond(TMessage& msg) override;
    int AskResponder(win::ModalResponder& responder) override;

private:
    void ListNotified(TMessage& msg);
    void FillList();
    // The edit box's text as file name bytes.
    std::string TypedName() const;

    static const win::ResponseTable<TFileDialog> Responses;

    std::string pattern_;
    TEdit* name_;
    TStatic* directory_;
    TListBox* files_;
};
