// A label the user only reads: its text drawn on the window's surface
// (LabelFace). A click on it, or a move over it, stays its own: neither
// reaches the window's background.
#pragma once

#include "platform/LabelFace.h"

#include <QWidget>

namespace platform {

class Label : public QWidget, public LabelFace {
    Q_OBJECT
public:
    Label(const layouts::ControlLayout& layout, const QFont& font, QWidget* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace platform
