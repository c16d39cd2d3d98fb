#include "platform/SkinButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace platform {

// This button's painting off while one of Qt's handlers runs (unless
// something else had it off already), on again when it returns. Turning it
// on schedules an ordinary update, so whatever the handler changed (the
// focus mark, when an arrow key moves the focus) is still painted, later.
class SkinButton::HeldPainting {
public:
    explicit HeldPainting(SkinButton* button) : button_(button) {
        if (!button->updatesEnabled()) return;
        button->setUpdatesEnabled(false);
        button->paintingHeld_ = true;
    }
    ~HeldPainting() {
        if (button_) button_->releasePainting();
    }
    HeldPainting(const HeldPainting&) = delete;
    HeldPainting& operator=(const HeldPainting&) = delete;

private:
    QPointer<SkinButton> button_;  // a slot may delete the button
};

SkinButton::SkinButton(QWidget* parent) : QAbstractButton(parent) {
    setMouseTracking(true);  // mouseMoved without a button held
    setFocusPolicy(Qt::TabFocus);
    // Made first, so these run before every other slot of the signals.
    connect(this, &QAbstractButton::pressed, this, &SkinButton::releasePainting);
    connect(this, &QAbstractButton::released, this, &SkinButton::releasePainting);
}

void SkinButton::releasePainting() {
    if (!paintingHeld_) return;
    paintingHeld_ = false;
    setUpdatesEnabled(true);  // and update()
}

// Qt's button takes the left button; the others are taken and do nothing.
void SkinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const HeldPainting held(this);
        QAbstractButton::mousePressEvent(event);
    }
    event->accept();
}

void SkinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const HeldPainting held(this);
        QAbstractButton::mouseReleaseEvent(event);
    }
    event->accept();
}

void SkinButton::mouseMoveEvent(QMouseEvent* event) {
    {
        const HeldPainting held(this);
        QAbstractButton::mouseMoveEvent(event);
    }
    event->accept();
    emit mouseMoved();
}

// Return and Enter click as Space does; a held key clicks once.
void SkinButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        const HeldPainting held(this);
        QAbstractButton::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) click();  // emits without painting
}

void SkinButton::keyReleaseEvent(QKeyEvent* event) {
    const HeldPainting held(this);
    QAbstractButton::keyReleaseEvent(event);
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
