/*
 * Turns a left press and release inside the widget, or Space, Return or Enter with no other
 * modifier, into clicked(); pressed_ ties each release to its press. Keys count only while
 * clicked() has a receiver, and otherwise they pass on to the window. Focus changes repaint, so a
 * face's paintFocusMark shows or hides its rings.
 */
#include "platform/ClickableControl.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

ClickableControl::ClickableControl(QWidget* parent) : QWidget(parent) { setMouseTracking(true); }

bool ClickableControl::isClickable() const {
    return isSignalConnected(QMetaMethod::fromSignal(&ClickableControl::clicked));
}

void ClickableControl::press() {
    if (isVisible()) emit clicked();
}

void ClickableControl::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickableControl::mouseReleaseEvent(QMouseEvent* event) {
    // A press with another button, or a release after dragging outside, makes no click.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

void ClickableControl::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    emit mouseMoved();
}

void ClickableControl::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                          event->key() == Qt::Key_Enter;
    // Keypad Enter carries the keypad modifier; dropping it lets that key count.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!pressKey || modifiers != Qt::NoModifier || !isClickable()) {
        event->ignore();  // the window's own keys
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) press();  // a held key presses once
}

void ClickableControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ClickableControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ClickableControl::paintFocusMark(QPainter& painter) const {
    if (!hasFocus()) return;
    // Two rings, the skin's colour outside and white inside, so the mark
    // reads on light and dark faces alike.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focusMarkColour_, 2));
    // A 2-wide pen on a rectangle inset by 1 covers the two outermost pixel rows, and the dotted
    // line inset by 2.5 covers the third.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    painter.restore();
}

}  // namespace platform
