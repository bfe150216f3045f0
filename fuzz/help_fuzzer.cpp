// Any help document is read whole when it fits the limit and refused when it does not, and its
// Markdown, whatever it holds, is shown as text without loading anything it names.
#include <QApplication>
#include <cstddef>
#include <cstdint>

#include "FuzzFile.h"
#include "win/widgets/HelpDocument.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fileio::Result<QString> markdown = win::ReadHelpDocument(FuzzInputFile(data, size));
    if (markdown.Ok() != (size <= win::HelpDocumentLimit)) __builtin_trap();
    if (!markdown.Ok()) return 0;
    if (QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)) !=
        markdown.Value())
        __builtin_trap();
    static win::HelpBrowser browser(nullptr);
    browser.setMarkdown(markdown.Value());
    (void)browser.toPlainText();
    return 0;
}
