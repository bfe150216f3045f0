// "Write Data to File": asks for a file name, then writes the cell's elevations as text. A file
// that cannot be written leaves nothing behind and is reported.

#include <cstdio>
#include <memory>
#include <string>

#include "CloseUpWindow.h"
#include "ElevationText.h"
#include "win/classlib/Application.h"
#include "win/classlib/InputDialog.h"
#include "win/classlib/MessageBox.h"

namespace {

constexpr WORD FileNameBuffer = 15;  // at most 14 characters can be typed

}  // namespace

void TCloseUpWindow::CmWriteDataToFile(TMessage&) {
    // The default name has at most 9 characters for a real cell; one that would not fit is cut
    // to what the box holds.
    char proposed[32];
    std::snprintf(proposed, sizeof proposed, "%d%d.txt", Latitude, Longitude);
    char name[FileNameBuffer] = {};
    std::string(proposed).copy(name, FileNameBuffer - 1);
    auto dialog = std::make_unique<TInputDialog>(this, "Write Data to File",
                                                 "Enter file name: ", name, FileNameBuffer);
    if (GetModule()->ExecDialog(std::move(dialog)) != IDOK) return;
    const fileio::Status written = WriteElevationText(name, *this);
    if (written.Ok()) return;
    const std::string text =
        "Unable to write the data file " + std::string(name) + ":\n" + written.Error();
    MessageBox(HWindow, text.c_str(), "Error", MB_OK);
}
