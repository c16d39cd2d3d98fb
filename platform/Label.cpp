#include "platform/Label.h"

#include "platform/Colours.h"
#include "platform/ControlSetup.h"
#include "platform/Fonts.h"
#include "platform/FontLines.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

namespace platform {

QStringList wrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width) {
    QStringList lines;
    if (text.isEmpty()) return lines;
    QString line;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0) end = text.size();
        const QString word = text.mid(start, end - start);
        const QString candidate = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(candidate) > width) {
            lines << line;
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    lines << line;
    return lines;
}

Label::Label(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent)
    : ClickableControl(parent),
      text_(toQString(layout.text)),
      opaque_(!layout.transparent),
      backgroundColour_(layout.backgroundColour ? toQColor(*layout.backgroundColour) : solid(QPalette::Window)),
      textColour_(layout.textColour ? toQColor(*layout.textColour) : solid(QPalette::WindowText)),
      alignment_(layout.alignment),
      glyph_(font.family() == glyphFamily()) {
    setUpControl(*this, layout, font);
}

// A colour of the label's palette, without its transparency: a label
// draws its own colours solid.
QColor Label::solid(QPalette::ColorRole role) const { return QColor(palette().color(role).rgb()); }

void Label::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void Label::setOpaque(bool opaque) {
    opaque_ = opaque;
    update();
}

void Label::setBackgroundColour(const QColor& colour) {
    backgroundColour_ = colour;
    update();
}

void Label::setTextColour(const QColor& colour) {
    textColour_ = colour;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (opaque_) painter.fillRect(rect(), backgroundColour_);
    paintText(painter);
    paintFocusMark(painter);
}

void Label::paintText(QPainter& painter) const {
    if (text_.isEmpty()) return;
    painter.setPen(textColour_);
    painter.setFont(font());
    const QFontMetricsF metrics(font());
    qreal y = metrics.ascent();
    for (const QString& line : wrapAtBlanks(text_, metrics, width())) {
        const qreal advance = metrics.horizontalAdvance(line);
        qreal x = 0;
        if (alignment_ == layouts::Alignment::Centre) x = (width() - advance) / 2;
        if (alignment_ == layouts::Alignment::Right) x = width() - advance;
        painter.drawText(QPointF(x, y), line);
        y += fontLineSpacing(font());  // not metrics.lineSpacing(): see FontLines.h
        if (y - metrics.ascent() > height()) break;  // the rest is clipped anyway
    }
}

}  // namespace platform
