/*
 * Clickable label: SkinButton's behaviour with a LabelFace drawing, named for accessibility.
 */
#include "platform/LabelButton.h"

#include "platform/ControlSetup.h"

#include <QEvent>
#include <QPainter>

namespace platform {

LabelButton::LabelButton(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : SkinButton(parent), LabelFace(*this, layout, font) {
    setUpControl(*this, layout, font);
    // Trailing blanks are trimmed from the name that `setUpControl` gave.
    setAccessibleName(accessibleName().trimmed());  // a tool tip may end in a blank
    // Without a tool tip, the name falls back to the label's own text, which is LabelFace's and
    // not the button's.
    if (accessibleName().isEmpty()) setAccessibleName(text().trimmed());
}

void LabelButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintFace(painter);
    // The mark is drawn after the face, so it stays visible even over an opaque background.
    paintFocusMark(painter);
}

void LabelButton::resizeEvent(QResizeEvent*) { forgetLines(); }

void LabelButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) forgetLines();
    SkinButton::changeEvent(event);
}

}  // namespace platform
