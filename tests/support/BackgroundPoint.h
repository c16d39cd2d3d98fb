// A point of a window's background: inside its outline, where no control
// takes the mouse (a press there starts a move).
#pragma once

#include <QPoint>
#include <QRegion>
#include <QWidget>

namespace testing_support {

inline QPoint BackgroundPoint(const QWidget& window) {
    for (int y = 20; y < window.height(); y += 7)
        for (int x = 20; x < window.width(); x += 7) {
            const QPoint p(x, y);
            if (!window.mask().contains(p)) continue;
            QWidget* child = window.childAt(p);
            if (!child || child->testAttribute(Qt::WA_TransparentForMouseEvents)) return p;
        }
    return {5, 5};
}

}  // namespace testing_support
