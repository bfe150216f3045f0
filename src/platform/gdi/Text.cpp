// Text drawing through Qt: the selected font's stand-in face, rendered without antialiasing
// (FreeType's monochrome rasteriser with full hinting), so every text pixel has exactly the text
// colour and the same text always gives the same pixels.

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "Text.h"
#include "gdi/internal/Canvas.h"
#include "gdi/internal/MeasureText.h"
#include "gdi/internal/ProgramText.h"
#include "gdi/internal/Registry.h"

using namespace gdi::detail;

namespace {

struct LoadedFont {
    QFont font;
    gdi::TextMetrics metrics;
};

// Registers the face's file with Qt once, so the family resolves to that file.
bool Register(const std::string& file) {
    static std::set<std::string> registered;
    if (registered.count(file) != 0) return true;
    if (QFontDatabase::addApplicationFont(QString::fromStdString(file)) < 0) return false;
    registered.insert(file);
    return true;
}

// Fonts are made once per face and kept for the run.
const LoadedFont* Load(const gdi::FontFace& face) {
    static std::map<std::tuple<std::string, bool, bool, int>, LoadedFont> cache;
    const auto key = std::make_tuple(face.file, face.bold, face.italic, face.pixelSize);
    auto found = cache.find(key);
    if (found != cache.end()) return &found->second;
    if (!Register(face.file)) return nullptr;
    QFont font(QString::fromStdString(face.family));
    font.setBold(face.bold);
    font.setItalic(face.italic);
    font.setPixelSize(face.pixelSize);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::NoFontMerging));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    const QFontMetrics metrics(font);
    found = cache.emplace(key, LoadedFont{font, {metrics.ascent(), metrics.descent()}}).first;
    return &found->second;
}

// The glyphs as a coverage image with `pad` pixels of room on every side of the cell.
QImage RenderGlyphs(const LoadedFont& font, const QString& text, int width, int pad) {
    QImage image(width + 2 * pad, font.metrics.Height() + 2 * pad, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font.font);
    painter.setPen(Qt::white);
    painter.drawText(pad, pad + font.metrics.ascent, text);
    return image;
}

void FillCell(const DeviceContext& dc, const RECT& cell) {
    const RECT area = cell.Intersect(dc.DrawableArea());
    dc.MarkDrawn(area);
    if (area.IsEmpty()) return;  // a cell beside the surface meets its rows but none of its columns
    for (int y = area.top; y < area.bottom; ++y) {
        COLORREF* row = dc.target->Scanline(y);
        std::fill(row + area.left, row + area.right, dc.bkColor);
    }
}

void PaintGlyphs(const DeviceContext& dc, const QImage& coverage, int left, int top) {
    const RECT area = RECT{left, top, left + coverage.width(), top + coverage.height()}.Intersect(
        dc.DrawableArea());
    // The glyphs' own pixels, not the room around them, are what changed.
    RECT inked{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(coverage.constScanLine(y - top));
        COLORREF* row = dc.target->Scanline(y);
        for (int x = area.left; x < area.right; ++x) {
            if (qRed(in[x - left]) < 128) continue;
            row[x] = dc.textColor;
            inked = inked.Union(RECT{x, y, x + 1, y + 1});
        }
    }
    dc.MarkDrawn(inked);
}

QString ProgramString(const char* text, int count) {
    return gdi::FromProgramText(std::string_view(text, static_cast<std::size_t>(count)));
}

const LoadedFont* FontOf(const Font* font) {
    if (font == nullptr || QGuiApplication::instance() == nullptr) return nullptr;
    return Load(font->face);
}

}  // namespace

namespace gdi {

bool MeasureText(HFONT font, const char* text, int count, TextMetrics& metrics, int& width) {
    if (count < 0 || (text == nullptr && count > 0)) return false;
    const LoadedFont* loaded = FontOf(TheRegistry().fonts.Find(font.value));
    if (loaded == nullptr) return false;
    metrics = loaded->metrics;
    width = QFontMetrics(loaded->font).horizontalAdvance(ProgramString(text, count));
    return true;
}

}  // namespace gdi

bool TextOut(HDC dc, int x, int y, const char* text, int count) {
    const DeviceContext* context = FindDC(dc);
    if (context == nullptr || count < 0 || (text == nullptr && count > 0)) return false;
    const LoadedFont* font = FontOf(context->fontObject);
    if (font == nullptr) return false;
    const QString string = ProgramString(text, count);
    const int width = QFontMetrics(font->font).horizontalAdvance(string);
    const RECT cell = gdi::PlaceText(context->textAlign, x, y, width, font->metrics);
    if (context->bkMode == OPAQUE) FillCell(*context, cell);
    if (count == 0) return true;
    const int pad = context->fontObject->face.pixelSize;
    PaintGlyphs(*context, RenderGlyphs(*font, string, width, pad), cell.left - pad, cell.top - pad);
    return true;
}

bool TextOut(HDC dc, int x, int y, std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return false;
    return TextOut(dc, x, y, text.data(), static_cast<int>(text.size()));
}
