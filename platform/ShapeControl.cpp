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
        case ShapeKind::Rectangle: painter.drawRect(box); break;
        case ShapeKind::Square: painter.drawRect(square); break;
        case ShapeKind::Oval: painter.drawEllipse(box); break;
        case ShapeKind::Circle: painter.drawEllipse(square); break;
        case ShapeKind::RoundedRectangle: painter.drawRoundedRect(box, corner, corner); break;
        case ShapeKind::RoundedSquare: painter.drawRoundedRect(square, corner, corner); break;
    }
}

}  // namespace platform
