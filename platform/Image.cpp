/*
 * Draws a control's picture at the window's picture scale, with the focus mark on top, after
 * `setUpControl` has placed it from its layout.
 */
#include "platform/Image.h"

#include "layouts/Assets.h"
#include "platform/ControlSetup.h"
#include "platform/Screen.h"

#include <QPainter>

namespace platform {

Image::Image(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : ClickableControl(parent), glyphCode_(layout.glyphCode),
      picture_(QString::fromStdString(layouts::pictureResource(layout))) {
    setUpControl(*this, layout, font);
}

void Image::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal scale = pictureScale();
    // The pixmap is asked for at the screen's pixel ratio times the scale; drawing it into its
    // device-independent size times that scale fills the same window area on every screen. A null
    // pixmap draws nothing, but the focus mark still does.
    const QPixmap& pixmap = picture_.at(painter.device()->devicePixelRatioF() * scale);
    if (!pixmap.isNull())
        painter.drawPixmap(QRectF(QPointF(), pixmap.deviceIndependentSize() * scale), pixmap, QRectF(pixmap.rect()));
    paintFocusMark(painter);
}

}  // namespace platform
