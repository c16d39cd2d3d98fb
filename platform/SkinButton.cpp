#include "platform/SkinButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

SkinButton::SkinButton(QWidget* parent) : QAbstractButton(parent) {
    setMouseTracking(true);  // mouseMoved without a button held
    setFocusPolicy(Qt::TabFocus);
}

// Qt's button takes the left button; the others are taken and do nothing.
void SkinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QAbstractButton::mousePressEvent(event);
    event->accept();
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) QAbstractButton::mouseReleaseEvent(event);
    event->accept();
}

void SkinButton::mouseMoveEvent(QMouseEvent* event) {
    QAbstractButton::mouseMoveEvent(event);
    event->accept();
    emit mouseMoved();
}

// Return and Enter click as Space does; a held key clicks once.
void SkinButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) click();
}

void SkinButton::paintFocusMark(QPainter& painter) const {
    if (!hasFocus()) return;
    // Two rings, the skin's colour outside and white inside, so the mark
    // reads on light and dark faces alike.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focusMarkColour_, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    painter.restore();
}

}  // namespace platform
