#include "platform/LabelFace.h"

#include "platform/Colours.h"
#include "platform/ControlSetup.h"
#include "platform/Fonts.h"
#include "platform/FontLines.h"

#include <QAccessible>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

namespace platform {

std::vector<Run> breakAtBlanks(const QString& text, qreal width,
                               const std::function<qreal(qsizetype, qsizetype)>& advance) {
    std::vector<Run> lines;
    if (text.isEmpty()) return lines;
    Run line{0, 0};
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = text.indexOf(u' ', start);
        if (end < 0) end = text.size();
        if (line.second > line.first && advance(line.first, end) > width) {
            lines.push_back(line);
            line.first = start;
        }
        line.second = end;
        start = end + 1;
    }
    lines.push_back(line);
    return lines;
}

LabelFace::LabelFace(QWidget& widget, const layouts::ControlLayout& layout, const QFont& font)
    : widget_(widget),
      text_(toQString(layout.text)),
      opaque_(!layout.transparent),
      backgroundColour_(layout.backgroundColour ? toQColor(*layout.backgroundColour) : solid(QPalette::Window)),
      textColour_(layout.textColour ? toQColor(*layout.textColour) : solid(QPalette::WindowText)),
      alignment_(layout.alignment),
      glyph_(font.family() == glyphFamily()) {}

// A colour of the label's palette, without its transparency: a label
// draws its own colours solid.
QColor LabelFace::solid(QPalette::ColorRole role) const { return QColor(widget_.palette().color(role).rgb()); }

void LabelFace::setText(const QString& text) {
    if (text_ == text) return;
    text_ = text;
    laidOut_ = false;
    widget_.update();
    QAccessibleEvent changed(&widget_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void LabelFace::setOpaque(bool opaque) {
    opaque_ = opaque;
    widget_.update();
}

void LabelFace::setBackgroundColour(const QColor& colour) {
    backgroundColour_ = colour;
    widget_.update();
}

void LabelFace::setTextColour(const QColor& colour) {
    textColour_ = colour;
    widget_.update();
}

void LabelFace::paintFace(QPainter& painter) const {
    if (opaque_) painter.fillRect(widget_.rect(), backgroundColour_);
    painter.setPen(textColour_);
    for (const auto& line : laidOut()) line->draw(&painter, QPointF());
}

QStringList LabelFace::lines() const {
    QStringList shown;
    for (const auto& line : laidOut()) shown << line->text();
    return shown;
}

// The whole text is measured once, on one unbroken line, and broken at
// blanks; each line is then shaped on its own and placed by the label's
// alignment. Lines below the box are left out (they would be clipped anyway).
const std::vector<std::unique_ptr<QTextLayout>>& LabelFace::laidOut() const {
    if (laidOut_) return lines_;
    laidOut_ = true;
    lines_.clear();
    QTextOption unbroken;
    unbroken.setWrapMode(QTextOption::NoWrap);
    std::vector<Run> runs;
    std::vector<qreal> advances;
    {
        QTextLayout whole(text_, widget_.font());
        whole.setTextOption(unbroken);
        whole.beginLayout();
        QTextLine line = whole.createLine();
        line.setNumColumns(static_cast<int>(text_.size()));
        const auto advance = [&line](qsizetype from, qsizetype to) {
            return line.cursorToX(static_cast<int>(to)) - line.cursorToX(static_cast<int>(from));
        };
        runs = breakAtBlanks(text_, widget_.width(), advance);
        for (const Run& run : runs) advances.push_back(advance(run.first, run.second));
        whole.endLayout();
    }
    const QFont font = widget_.font();
    const QFontMetricsF metrics(font);
    qreal top = 0;
    for (std::size_t i = 0; i < runs.size() && top <= widget_.height(); ++i) {
        auto layout = std::make_unique<QTextLayout>(text_.mid(runs[i].first, runs[i].second - runs[i].first), font);
        layout->setCacheEnabled(true);  // shaped once, not again on every paint
        layout->setTextOption(unbroken);
        layout->beginLayout();
        QTextLine line = layout->createLine();
        if (line.isValid()) {  // an empty line (a blank left at the end) has none
            line.setNumColumns(static_cast<int>(layout->text().size()));
            qreal x = 0;
            if (alignment_ == layouts::Alignment::Centre) x = (widget_.width() - advances[i]) / 2;
            if (alignment_ == layouts::Alignment::Right) x = widget_.width() - advances[i];
            // The baseline one ascent below the line's top, as the font gives it.
            line.setPosition(QPointF(x, top + metrics.ascent() - line.ascent()));
        }
        layout->endLayout();
        lines_.push_back(std::move(layout));
        top += fontLineSpacing(font);  // not metrics.lineSpacing(): see FontLines.h
    }
    return lines_;
}

}  // namespace platform
