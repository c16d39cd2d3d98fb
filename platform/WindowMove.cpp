#include "platform/WindowMove.h"

#include "platform/NativeWindow.h"
#include "platform/ToolkitWorkarounds.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace platform {
namespace {

// Follows the pointer while a button that started the move is held, then
// removes itself.
class PointerFollower : public QObject {
public:
    PointerFollower(QWidget& window, Qt::MouseButtons held, QPoint pointer, HandOver handOver)
        : QObject(&window), window_(&window), held_(held), offset_(pointer - window.pos()),
          handOver_(std::move(handOver)) {
        window.installEventFilter(this);
    }

    // Whether a follower is following the pointer for the window.
    static bool following(const QWidget& window) {
        for (QObject* child : window.children())
            if (auto* follower = dynamic_cast<PointerFollower*>(child); follower && !follower->finished_) return true;
        return false;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!window_) return false;
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A move with the button already up means its release went
            // elsewhere: the move is over, and this pointer is not part of it.
            if (event->type() == QEvent::MouseMove && !(mouse->buttons() & held_)) {
                finish();
                return false;
            }
            if (event->type() == QEvent::MouseMove && handOver_) {
                const HandOver handOver = std::exchange(handOver_, {});  // once: else follow by hand
                if (handOver(*window_, offset_)) {
                    finish();  // before the release below, which must reach the window
                    workaround::deliverLostRelease(*window_, firstButton(held_));
                    return true;
                }
            }
            // Moves may be merged on a busy display: the release still
            // tells where the pointer ended.
            const QPoint to = mouse->globalPosition().toPoint() - offset_;
            if (to != window_->pos()) window_->move(to);
            if (event->type() == QEvent::MouseButtonRelease && !(mouse->buttons() & held_)) finish();
            return true;
        }
        if (event->type() == QEvent::Hide) finish();
        return false;
    }

private:
    void finish() {
        window_->removeEventFilter(this);
        finished_ = true;
        deleteLater();
    }

    QPointer<QWidget> window_;
    Qt::MouseButtons held_;
    QPoint offset_;  // the point pressed, in the window
    HandOver handOver_;
    bool finished_ = false;
};

}  // namespace

Qt::MouseButton firstButton(Qt::MouseButtons held) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held & button) return button;
    return static_cast<Qt::MouseButton>(held.toInt() & -held.toInt());  // the lowest one held
}

void followPointer(QWidget& window, Qt::MouseButtons held, QPoint pointerOnScreen, HandOver handOver) {
    new PointerFollower(window, held, pointerOnScreen, std::move(handOver));  // the window owns it
}

bool startWindowMove(QWidget& window, Qt::MouseButtons held, QPoint pointerOnScreen) {
    if (held == Qt::NoButton) return false;
    if (PointerFollower::following(window)) return true;  // already moving
    return native::startMove(window, held, pointerOnScreen);
}

}  // namespace platform
