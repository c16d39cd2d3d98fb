/*
 * Draws a clickable picture, named for screen readers by its tool tip or else its key's glyph,
 * fetching it at the device's pixel ratio times the screen factor.
 */
#include "platform/PictureButton.h"

#include "layouts/Assets.h"
#include "platform/ControlSetup.h"
#include "platform/GlyphText.h"
#include "platform/Screen.h"
#include "platform/UnicodeText.h"

#include <QPainter>

namespace platform {

PictureButton::PictureButton(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : SkinButton(parent), glyphCode_(layout.glyphCode),
      picture_(QString::fromStdString(layouts::pictureResource(layout))) {
    setUpControl(*this, layout, font);
    setAccessibleName(accessibleName().trimmed());  // a tool tip may end in a blank
    if (accessibleName().isEmpty() && !glyphCode_.empty())
        setAccessibleName(unicodeText(glyphText(glyphCode_)).trimmed());
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal scale = pictureScale();
    // RatioPicture keeps the pixmap for the last ratio asked, so repeated paints at one ratio
    // reuse it.
    const QPixmap& pixmap = picture_.at(painter.device()->devicePixelRatioF() * scale);
    if (!pixmap.isNull())
        painter.drawPixmap(QRectF(QPointF(), pixmap.deviceIndependentSize() * scale), pixmap, QRectF(pixmap.rect()));
    paintFocusMark(painter);
}

}  // namespace platform
