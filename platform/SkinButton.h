// A button the skin draws: Qt's own button (role, focus, Space, clicked,
// the press action), painted by its subclass as the layout shows it.
//
// Every mouse button's press and every move over it stay its own: none
// reaches the window's background, where it would start a move. Tab reaches
// it (a mouse click never gives it the focus), Space, Return and Enter click
// it, and it shows a focus mark while it has the focus.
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

    // Faces call this last in their painting.
    void paintFocusMark(QPainter& painter) const;

private:
    QColor focusMarkColour_ = Qt::black;
};

}  // namespace platform
