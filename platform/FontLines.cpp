/*
 * Reads a font's line metrics from its hhea table, scaled from font units to the font's pixel
 * size, and falls back to Qt's metrics when the table cannot be read.
 */
#include "platform/FontLines.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QRawFont>

namespace platform {
namespace {

struct Lines {
    qreal height;
    qreal gap;
};

qint16 bigEndian16(const QByteArray& table, int at) {
    return static_cast<qint16>((static_cast<quint8>(table[at]) << 8) | static_cast<quint8>(table[at + 1]));
}

Lines fontLines(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray hhea = raw.isValid() ? raw.fontTable("hhea") : QByteArray();
    // Reading the gap at offset 8 needs at least 10 bytes.
    if (hhea.size() < 10 || raw.unitsPerEm() <= 0) {  // no such table: what Qt says
        const QFontMetricsF metrics(font);
        return {metrics.height(), metrics.leading()};
    }
    // For example, 20 pixels over 1000 units gives 0.02, so an ascender of 800 and a descender of
    // -200 give 16 + 4 = 20.
    const qreal scale = raw.pixelSize() / raw.unitsPerEm();
    const qreal ascender = bigEndian16(hhea, 4) * scale;
    const qreal descender = -bigEndian16(hhea, 6) * scale;
    const qreal gap = bigEndian16(hhea, 8) * scale;
    return {ascender + descender, gap > 0 ? gap : 0};
}

}  // namespace

qreal fontLineHeight(const QFont& font) { return fontLines(font).height; }

qreal fontLineSpacing(const QFont& font) {
    const Lines lines = fontLines(font);
    return lines.height + lines.gap;
}

}  // namespace platform
