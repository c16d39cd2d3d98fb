// A label: its text drawn on the window's surface, transparent or opaque,
// wrapped at blanks inside its box and clipped there. Every character is
// drawn as itself: an "&" is a glyph code here, never a shortcut marker.
#pragma once

#include "layouts/Layout.h"
#include "platform/ClickableControl.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QFontMetricsF;

namespace platform {

// Breaks `text` into lines no wider than `width`, only at blanks: "-", "/"
// and "..." are parts of words in glyph-code text. A word wider than the
// box stands on a line of its own.
QStringList wrapAtBlanks(const QString& text, const QFontMetricsF& metrics, qreal width);

class Label : public ClickableControl {
    Q_OBJECT
public:
    Label(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);

    QString text() const { return text_; }
    void setText(const QString& text);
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
    void paintEvent(QPaintEvent* event) override;

private:
    void paintText(QPainter& painter) const;
    QColor solid(QPalette::ColorRole role) const;

    QString text_;
    bool opaque_;
    QColor backgroundColour_;
    QColor textColour_;
    layouts::Alignment alignment_;
    bool glyph_;
};

}  // namespace platform
