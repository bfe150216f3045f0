#pragma once
// Finding, reading and rendering the help document: a small Markdown text, read whole from a
// regular file of bounded size, shown as text only. Platform-internal, apart from
// SetHelpDirectory (HelpViewer.h).

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <cstddef>
#include <string>

#include "fileio/Result.h"

namespace win {

// Ten times the size of the program's own help document: room to grow, never gigabytes.
constexpr std::size_t HelpDocumentLimit = 64 * 1024;

// Where the document named `helpFile` is read: a bare name in the help directory when one was
// set, otherwise as given (a bare name in the current directory).
std::string HelpDocumentPath(const char* helpFile);

// The document's Markdown text (UTF-8), or why it cannot be shown.
fileio::Result<QString> ReadHelpDocument(const std::string& path);

// A browser that shows the document's text and follows nothing it names: no images, style sheets
// or linked files are loaded, and links are not opened.
class HelpBrowser final : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;
};

}  // namespace win
