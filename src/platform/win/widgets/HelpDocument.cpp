#include "HelpDocument.h"

#include "fileio/ReadWholeFile.h"

namespace win {

namespace {

std::string& HelpDirectory() {
    static std::string directory;
    return directory;
}

}  // namespace

void SetHelpDirectory(const std::string& directory) {
    HelpDirectory() = directory;
}

std::string HelpDocumentPath(const char* helpFile) {
    const std::string name(helpFile);
    if (HelpDirectory().empty() || name.find('/') != std::string::npos) return name;
    return HelpDirectory() + "/" + name;
}

fileio::Result<QString> ReadHelpDocument(const std::string& path) {
    fileio::Result<std::string> bytes = fileio::ReadWholeFile(path, HelpDocumentLimit);
    if (!bytes.Ok()) return fileio::Failure{bytes.Error()};
    return QString::fromUtf8(bytes.Value().data(), static_cast<qsizetype>(bytes.Value().size()));
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int, const QUrl&) {
    return {};
}

}  // namespace win
