/*
 * Keeps a window's background as separate pixmaps, one for each rectangle of the kept area in
 * device pixels. `keep` paints each piece through the caller's paint function, `covers` tells
 * whether a repaint lies entirely inside the pieces at the same ratio, and `draw` then copies only
 * the pieces that the repaint touches.
 */
#include "platform/KeptBackground.h"

#include <QPainter>

#include <cmath>

namespace platform {
namespace {

// The device pixels a rectangle of window pixels touches.
QRect deviceRect(const QRect& rect, qreal ratio) {
    // Start edges round down and end edges round up, so a partly touched device pixel is kept
    // whole: x 1, width 1 at ratio 1.5 gives device columns 1 to 2.
    const int left = static_cast<int>(std::floor(rect.x() * ratio));
    const int top = static_cast<int>(std::floor(rect.y() * ratio));
    const int right = static_cast<int>(std::ceil((rect.x() + rect.width()) * ratio));
    const int bottom = static_cast<int>(std::ceil((rect.y() + rect.height()) * ratio));
    // QRect's two-point form includes both corners, hence the minus one.
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QRegion deviceRegion(const QRegion& region, qreal ratio) {
    QRegion device;
    for (const QRect& rect : region) device += deviceRect(rect, ratio);
    return device;
}

}  // namespace

bool KeptBackground::covers(const QRegion& region, qreal ratio) const {
    // At a different ratio, or with nothing kept, nothing is covered and the caller paints the
    // picture itself.
    return ratio == ratio_ && !pieces_.empty() && (deviceRegion(region, ratio) - device_).isEmpty();
}

void KeptBackground::draw(QPainter& painter, const QRegion& region) const {
    const QRegion wanted = deviceRegion(region, ratio_);
    for (const Piece& piece : pieces_) {
        if (!wanted.intersects(piece.device)) continue;
        // Each piece's pixel ratio is set, so at its device origin divided by the ratio it spans
        // exactly its device rectangle.
        painter.drawPixmap(QPointF(piece.device.x() / ratio_, piece.device.y() / ratio_), piece.pixels);
    }
}

void KeptBackground::keep(const QRegion& area, qreal ratio, const std::function<void(QPainter&, qreal)>& paint) {
    pieces_.clear();
    ratio_ = ratio;
    device_ = deviceRegion(area, ratio);
    for (const QRect& device : device_) {
        QPixmap pixels(device.size());
        // Pixels the paint function leaves untouched stay clear instead of holding garbage.
        pixels.fill(Qt::transparent);
        QPainter painter(&pixels);
        // Window coordinates onto this piece's device pixels, exactly.
        painter.setTransform(QTransform(ratio, 0, 0, ratio, -device.x(), -device.y()));
        paint(painter, ratio);
        painter.end();
        pixels.setDevicePixelRatio(ratio);
        pieces_.push_back({device, std::move(pixels)});
    }
}

}  // namespace platform
