#include "ResourceLoader.h"

#include "win/widgets/internal/IconTable.h"

#include <QFile>
#include <QImage>
#include <map>
#include <string>
#include <vector>

#include "gdi/Surface.h"
#include "gdi/internal/QtImage.h"

namespace win {

namespace {

// Icons loaded so far; a handle is the position + 1.
std::vector<QIcon>& Icons() {
    static std::vector<QIcon> icons;
    return icons;
}

QString Lowercase(const char* name) {
    return QString::fromLatin1(name).toLower();
}

}  // namespace

QIcon IconOf(HICON icon) {
    if (!icon || icon.value > Icons().size()) return QIcon();
    return Icons()[icon.value - 1];
}

}  // namespace win

HBITMAP LoadBitmap(HINSTANCE, int id) {
    // Each picture is decoded once; every load hands out a copy of its own, as the caller
    // deletes it (the panels load theirs at every paint).
    static std::map<int, gdi::Bitmap> decoded;
    auto found = decoded.find(id);
    if (found == decoded.end()) {
        const QImage image(QStringLiteral(":/orovia/bitmaps/%1.bmp").arg(id));
        if (image.isNull()) return HBITMAP{};
        found = decoded.emplace(id, gdi::FromQImage(image)).first;
    }
    return gdi::AdoptBitmap(gdi::Bitmap(found->second));
}

HICON LoadIcon(HINSTANCE, const char* name) {
    if (!name) return HICON{};
    const QString path = QStringLiteral(":/orovia/icons/%1.ico").arg(win::Lowercase(name));
    if (!QFile::exists(path)) return HICON{};
    const QIcon icon(path);
    if (icon.isNull()) return HICON{};
    win::Icons().push_back(icon);
    return HICON{static_cast<std::uint32_t>(win::Icons().size())};
}
