// Text drawing: the selected font's stand-in face, laid out at whole-pixel advances and drawn
// without antialiasing, so every text pixel has exactly the text colour.

#include <QGlyphRun>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QString>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "Canvas.h"
#include "Gdi.h"
#include "Registry.h"
#include "TextLayout.h"

using namespace gdi::detail;

namespace {

struct LoadedFont {
    QRawFont raw;
    gdi::TextMetrics metrics;
};

// Fonts are loaded once per file and size and kept for the run.
const LoadedFont* Load(const gdi::FontFace& face) {
    static std::map<std::pair<std::string, int>, LoadedFont> cache;
    const auto key = std::make_pair(face.file, face.pixelSize);
    auto found = cache.find(key);
    if (found == cache.end()) {
        QRawFont raw(QString::fromStdString(face.file), face.pixelSize, QFont::PreferFullHinting);
        if (!raw.isValid()) return nullptr;
        const gdi::TextMetrics metrics{static_cast<int>(std::lround(raw.ascent())),
                                       static_cast<int>(std::lround(raw.descent()))};
        found = cache.emplace(key, LoadedFont{raw, metrics}).first;
    }
    return &found->second;
}

struct Shaped {
    QList<quint32> glyphs;
    std::vector<int> offsets;  // x of each glyph from the text's left edge
    int width = 0;
};

Shaped Shape(const QRawFont& raw, const QString& text) {
    Shaped shaped;
    shaped.glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(shaped.glyphs);
    for (const QPointF& advance : advances) {
        shaped.offsets.push_back(shaped.width);
        shaped.width += static_cast<int>(std::lround(advance.x()));
    }
    return shaped;
}

// The glyphs as a coverage image, `pad` pixels of room on every side of the character cell.
QImage RenderGlyphs(const LoadedFont& font, const Shaped& shaped, int pad) {
    QImage image(shaped.width + 2 * pad, font.metrics.height() + 2 * pad, QImage::Format_RGB32);
    image.fill(Qt::black);
    QList<QPointF> positions;
    for (const int offset : shaped.offsets) {
        positions.append(QPointF(pad + offset, pad + font.metrics.ascent));
    }
    QGlyphRun run;
    run.setRawFont(font.raw);
    run.setGlyphIndexes(shaped.glyphs);
    run.setPositions(positions);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(Qt::white);
    painter.drawGlyphRun(QPointF(0, 0), run);
    return image;
}

void FillCell(const DeviceContext& dc, const RECT& cell) {
    const RECT area = Intersect(cell, dc.drawableArea());
    for (int y = area.top; y < area.bottom; ++y) {
        COLORREF* row = dc.target->scanline(y);
        std::fill(row + area.left, row + area.right, dc.bkColor);
    }
}

// Puts the text colour where the glyphs cover at least half a pixel.
void PaintGlyphs(const DeviceContext& dc, const QImage& coverage, int left, int top) {
    const RECT area = Intersect(RECT{left, top, left + coverage.width(), top + coverage.height()},
                                dc.drawableArea());
    for (int y = area.top; y < area.bottom; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(coverage.constScanLine(y - top));
        COLORREF* row = dc.target->scanline(y);
        for (int x = area.left; x < area.right; ++x) {
            if (qRed(in[x - left]) >= 128) row[x] = dc.textColor;
        }
    }
}

}  // namespace

namespace gdi {

bool MeasureText(HFONT font, const char* text, int count, TextMetrics& metrics, int& width) {
    const Font* object = registry().fonts.find(font.value);
    if (object == nullptr || QGuiApplication::instance() == nullptr || count < 0) return false;
    const LoadedFont* loaded = Load(object->face);
    if (loaded == nullptr) return false;
    metrics = loaded->metrics;
    width = Shape(loaded->raw, QString::fromLatin1(text, count)).width;
    return true;
}

}  // namespace gdi

bool TextOut(HDC dc, int x, int y, const char* text, int count) {
    const DeviceContext* context = FindDC(dc);
    if (context == nullptr || count < 0 || (text == nullptr && count > 0)) return false;
    if (QGuiApplication::instance() == nullptr || context->fontObject == nullptr) return false;
    const LoadedFont* font = Load(context->fontObject->face);
    if (font == nullptr) return false;
    const Shaped shaped = Shape(font->raw, QString::fromLatin1(text, count));
    const RECT cell = gdi::PlaceText(context->textAlign, x, y, shaped.width, font->metrics);
    if (context->bkMode == OPAQUE) FillCell(*context, cell);
    if (count == 0) return true;
    const int pad = context->fontObject->face.pixelSize;
    PaintGlyphs(*context, RenderGlyphs(*font, shaped, pad), cell.left - pad, cell.top - pad);
    return true;
}
