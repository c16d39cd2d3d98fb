// The application's style, with one drawing kept: a line edit's panel (its
// background and frame), which the style otherwise strokes afresh, with
// antialiasing, every time the box's text changes. Each look of a panel
// (its size, state, colours and the screen's pixel ratio) is drawn once and
// then copied. Only a style known to draw a panel the same every time for
// the same look is served from the cache; any other, and any panel under a
// rotation or a pixel ratio that does not land on whole pixels, is drawn by
// the style itself.
#pragma once

#include <QProxyStyle>

namespace platform {

class CachedPanelStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Wraps `base` (owned from here on).
    explicit CachedPanelStyle(QStyle* base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    bool caches_;
};

// Gives the application its style wrapped as above.
void useCachedPanels();

}  // namespace platform
