/*
 * Static label widget: it paints its LabelFace and keeps mouse input to itself.
 */
#include "platform/Label.h"

#include "platform/ControlSetup.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

Label::Label(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : QWidget(parent), LabelFace(*this, layout, font) {
    setMouseTracking(true);  // moves without a button held are its own too
    setUpControl(*this, layout, font);
}

// An accepted mouse event goes no further, so the parent window's own press and move handlers
// never see it.
void Label::mousePressEvent(QMouseEvent* event) { event->accept(); }
void Label::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void Label::mouseMoveEvent(QMouseEvent* event) { event->accept(); }

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter);
}

// Line breaks depend on the width and the font, so either change makes the face lay its lines out
// again on the next paint.
void Label::resizeEvent(QResizeEvent*) { forgetLines(); }

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) forgetLines();
    QWidget::changeEvent(event);
}

}  // namespace platform
