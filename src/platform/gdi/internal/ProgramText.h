#pragma once
// The program's texts are one byte per character, Latin-1, as its files store them. Every place
// where a text of the program meets Qt (drawn text, titles, menus, message boxes, edit boxes)
// converts through here, so a name read from a file shows the same everywhere. Platform code only.

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace gdi {

inline QString FromProgramText(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A text that may carry file names, which are UTF-8 bytes on this system: read as UTF-8 when it
// is valid UTF-8 (a one-byte text with a character beyond ASCII hardly ever is), otherwise as the
// program's Latin-1. For message boxes, which name the files that failed.
inline QString FromProgramOrFileText(std::string_view text) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
    const QString utf8 = QString::fromUtf8(bytes);
    return utf8.toUtf8() == bytes ? utf8 : FromProgramText(text);
}

// Characters beyond Latin-1 become '?'.
inline std::string ToProgramText(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace gdi
