// What a window keeps of its background picture between paints: only the
// pixels under the controls that repaint themselves. A control's repaint
// draws the window's background under it first (the controls are
// transparent); that part is copied from here, so the picture itself, the
// whole window's size decoded, is let go after each whole paint and read
// again only when something outside these parts must be painted.
#pragma once

#include <QPixmap>
#include <QRect>
#include <QRegion>

#include <functional>
#include <vector>

class QPainter;

namespace platform {

class KeptBackground {
public:
    // Whether every pixel of `region` (window coordinates) is kept for a
    // screen of pixel ratio `ratio`.
    bool covers(const QRegion& region, qreal ratio) const;
    // Draws what is kept of `region`.
    void draw(QPainter& painter, const QRegion& region) const;
    // Keeps `area` of the background as `paint` draws it (in window
    // coordinates) for a screen of pixel ratio `ratio`, in place of what
    // was kept before.
    void keep(const QRegion& area, qreal ratio, const std::function<void(QPainter&, qreal ratio)>& paint);

private:
    struct Piece {
        QRect device;  // in device pixels
        QPixmap pixels;
    };
    qreal ratio_ = 0;
    QRegion device_;  // the pieces' union
    std::vector<Piece> pieces_;
};

}  // namespace platform
