#include "HelpViewer.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <string>

#include "MessageBox.h"
#include "gdi/internal/ProgramText.h"
#include "win/messaging/internal/WindowRegistry.h"
#include "win/widgets/HelpDocument.h"
#include "win/widgets/internal/WindowHost.h"

namespace win {

namespace {

constexpr int HelpWidth = 560;
constexpr int HelpHeight = 640;

QPointer<QWidget>& HelpWindow() {
    static QPointer<QWidget> window;
    return window;
}

QTextBrowser* Browser() {
    return HelpWindow() ? HelpWindow()->findChild<QTextBrowser*>() : nullptr;
}

bool ShowDocument(HWND owner, const char* helpFile) {
    const std::string path = HelpDocumentPath(helpFile);
    const fileio::Result<QString> markdown = ReadHelpDocument(path);
    if (!markdown.Ok()) {
        const std::string text =
            "Cannot open the help file " + path + ".\n" + markdown.Error() + ".";
        MessageBox(owner, text.c_str(), "Help", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    if (!HelpWindow()) {
        // A window of its own, not owned by the program's windows: it stays while they change.
        auto* window = new QWidget(nullptr, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("Orovia Help"));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* browser = new HelpBrowser(window);
        layout->addWidget(browser);
        window->resize(HelpWidth, HelpHeight);
        HelpWindow() = window;
    }
    Browser()->setMarkdown(markdown.Value());
    HelpWindow()->show();
    HelpWindow()->raise();
    HelpWindow()->activateWindow();
    return true;
}

}  // namespace

bool HelpWindowIsOpen() {
    return HelpWindow() && HelpWindow()->isVisible();
}

std::string HelpWindowText() {
    QTextBrowser* browser = Browser();
    return browser ? gdi::ToProgramText(browser->toPlainText()) : std::string();
}

}  // namespace win

bool WinHelp(HWND window, const char* helpFile, UINT command, DWORD) {
    switch (command) {
        case HELP_INDEX:
            return helpFile != nullptr && win::ShowDocument(window, helpFile);
        case HELP_QUIT:
            if (win::HelpWindow()) win::HelpWindow()->close();
            return true;
        default:
            return false;
    }
}
