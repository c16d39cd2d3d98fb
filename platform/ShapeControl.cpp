#include "platform/ShapeControl.h"

#include "platform/Colours.h"
#include "platform/ControlSetup.h"

#include <QPainter>
#include <QPen>

namespace platform {

ShapeControl::ShapeControl(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : QWidget(parent),
      shape_(layout.shape),
      index_(layout.index),
      left_(static_cast<float>(layout.left)),
      top_(static_cast<float>(layout.top)),
      width_(static_cast<float>(layout.width)),
      height_(static_cast<float>(layout.height)),
      visible_(layout.visible),
      borderColor_(toQColor(layout.borderColour)),
      borderWidth_(layout.borderWidth) {
    setUpControl(*this, layout, font);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!visible_) hide();
}

void ShapeControl::setShape(layouts::ShapeKind kind) {
    shape_ = kind;
    update();
}

// A square-cornered outline drawn inside its box is the band between the
// box's edge and a box one border width in: four filled bands draw exactly
// the pixels the pen's stroke would, at a third of its cost (a shape around
// a text box repaints with every change of the text).
void ShapeControl::drawSquareCornered(QPainter& painter, const QRectF& centreLine) const {
    const qreal width = borderWidth_;
    const QRectF outer = centreLine.adjusted(-width / 2, -width / 2, width / 2, width / 2);
    const bool whole = QRectF(outer.toRect()) == outer;
    if (borderWidth_ < 1 || !whole || outer.width() <= 2 * width || outer.height() <= 2 * width) {
        painter.drawRect(centreLine);  // a hairline pen, a box between pixels, or nothing but border
        return;
    }
    painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), width), borderColor_);
    painter.fillRect(QRectF(outer.left(), outer.bottom() - width, outer.width(), width), borderColor_);
    painter.fillRect(QRectF(outer.left(), outer.top() + width, width, outer.height() - 2 * width), borderColor_);
    painter.fillRect(QRectF(outer.right() - width, outer.top() + width, width, outer.height() - 2 * width), borderColor_);
}

void ShapeControl::paintEvent(QPaintEvent*) {
    if (!visible_) return;
    QPainter painter(this);
    using layouts::ShapeKind;
    painter.setRenderHint(QPainter::Antialiasing, shape_ != ShapeKind::Rectangle && shape_ != ShapeKind::Square);
    QPen pen(borderColor_);
    pen.setWidth(borderWidth_);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is drawn inside the box, as the classic shape control does.
    const qreal inset = borderWidth_ / 2.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    const qreal side = std::min(box.width(), box.height());
    const QRectF square(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const qreal corner = side / 4;
    switch (shape_) {
        case ShapeKind::Rectangle: drawSquareCornered(painter, box); break;
        case ShapeKind::Square: drawSquareCornered(painter, square); break;
        case ShapeKind::Oval: painter.drawEllipse(box); break;
        case ShapeKind::Circle: painter.drawEllipse(square); break;
        case ShapeKind::RoundedRectangle: painter.drawRoundedRect(box, corner, corner); break;
        case ShapeKind::RoundedSquare: painter.drawRoundedRect(square, corner, corner); break;
    }
}

}  // namespace platform
