// A button the skin draws: Qt's own button (role, focus, Space, clicked,
// the press action), painted by its subclass as the layout shows it.
//
// Every mouse button's press and every move over it stay its own: none
// reaches the window's background, where it would start a move. Tab reaches
// it (a mouse click never gives it the focus), Space, Return and Enter click
// it, and it shows a focus mark while it has the focus.
//
// The skin has no pressed face, so a press or release needs no painting: Qt's
// button repaints itself at once on each (QWidget::repaint), and that flush
// comes just before a click may close the window. On Qt 6.4's Wayland a
// window hidden while that flush's frame callback is on its way races Qt's
// event thread, which destroys the callback twice (wl_proxy_unref's
// assertion; mended in Qt 6.5). Qt's handlers therefore run with this
// button's painting held, released the moment the button signals (pressed,
// released), before any slot of clicked runs: the immediate repaint becomes
// an ordinary update, which a window closed by the click never paints.
#pragma once

#include <QAbstractButton>
#include <QColor>

class QPainter;

namespace platform {

class SkinButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SkinButton(QWidget* parent);

    // The colour of the focus mark (the window gives its skin's colour).
    void setFocusMarkColour(const QColor& colour) { focusMarkColour_ = colour; }

signals:
    // The pointer moved over the button, a mouse button held or not (labels
    // light up under it).
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

    // Faces call this last in their painting.
    void paintFocusMark(QPainter& painter) const;

private:
    class HeldPainting;
    void releasePainting();

    QColor focusMarkColour_ = Qt::black;
    bool paintingHeld_ = false;
};

}  // namespace platform
