// The face of a label. Every character is drawn as itself: an "&" is a
// glyph code here, never a shortcut marker.
#pragma once

#include "layouts/Layout.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QPalette>
#include <QTextLayout>

class QPainter;
class QWidget;

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Where `text` breaks into lines no wider than `width`, only at blanks:
// "-", "/" and "..." are parts of words in glyph-code text. A word wider
// than the box stands on a line of its own. Each line is [first, end) in the
// text; the one blank between two lines belongs to neither. `advance`
// measures the text from one position to another.
using Run = std::pair<qsizetype, qsizetype>;
std::vector<Run> breakAtBlanks(const QString& text, qreal width,
                               const std::function<qreal(qsizetype, qsizetype)>& advance);

// What a label draws, for the widget that shows it (a static label, or a
// label the user clicks): its text on the window's surface, transparent or
// opaque, wrapped at blanks inside the widget's box and clipped there. The
// widget paints the face, and tells it when its size or font changes.
class LabelFace {
public:
    QString text() const { return text_; }
    void setText(const QString& text);
    // The text's lines as the label draws them (those below its box left out).
    QStringList lines() const;
    // The text is glyph codes (drawn with the glyph font), not Latin text.
    bool isGlyphText() const { return glyph_; }
    // An opaque label fills its box with its background colour; a
    // transparent one shows the window's picture behind its text.
    bool isOpaque() const { return opaque_; }
    void setOpaque(bool opaque);
    QColor backgroundColour() const { return backgroundColour_; }
    void setBackgroundColour(const QColor& colour);
    QColor textColour() const { return textColour_; }
    void setTextColour(const QColor& colour);

protected:
    LabelFace(QWidget& widget, const layouts::ControlLayout& layout, const QFont& font);
    ~LabelFace() = default;
    LabelFace(const LabelFace&) = delete;
    LabelFace& operator=(const LabelFace&) = delete;

    void paintFace(QPainter& painter) const;
    // The widget's size or font changed: the lines are laid out again.
    void forgetLines() { laidOut_ = false; }

private:
    // The text's lines, shaped and placed in the box once for each text: a
    // label is painted far more often (under every change of what overlaps
    // it) than its text changes.
    const std::vector<std::unique_ptr<QTextLayout>>& laidOut() const;
    QColor solid(QPalette::ColorRole role) const;

    QWidget& widget_;
    QString text_;
    mutable std::vector<std::unique_ptr<QTextLayout>> lines_;
    mutable bool laidOut_ = false;
    bool opaque_;
    QColor backgroundColour_;
    QColor textColour_;
    layouts::Alignment alignment_;
    bool glyph_;
};

}  // namespace platform
