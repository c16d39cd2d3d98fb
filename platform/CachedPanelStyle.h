// The application's style, with one drawing kept: a line edit's panel (its
// background and frame), which the style otherwise strokes afresh, with
// antialiasing, every time the box's text changes. Each look of a panel
// (its size, state, colours and the screen's pixel ratio) is drawn once and
// then copied. Only a style known to draw a panel the same every time for
// the same look is served from the cache; any other, and any panel under a
// rotation or a pixel ratio that does not land on whole pixels, is drawn by
// the style itself.
#pragma once

#include <QPalette>
#include <QPixmap>
#include <QProxyStyle>
#include <QSize>

#include <deque>

namespace platform {

class CachedPanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `base` (owned from here on).
    explicit CachedPanelStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    // Everything the style's drawing of a panel reads.
    struct Look {
        QSize size;
        qreal ratio;
        State state;
        int lineWidth;
        int midLineWidth;
        int features;
        Qt::LayoutDirection direction;
        QPalette palette;
        bool operator==(const Look& other) const;
    };
    struct Drawn {
        Look look;
        QPixmap panel;
    };

    static bool cacheable(const QStyleOption& option, const QPainter& painter, const QWidget* widget);

    bool caches_;
    // The looks last drawn, the latest first: a window's few boxes, each
    // focused or not.
    mutable std::deque<Drawn> drawn_;
};

// Gives the application its style wrapped as above.
void useCachedPanels();

}  // namespace platform
