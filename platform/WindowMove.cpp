#include "platform/WindowMove.h"

#include "platform/Application.h"
#include "platform/NativeWindow.h"
#include "platform/ToolkitWorkarounds.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace platform {
namespace {

Qt::MouseButton firstButton(Qt::MouseButtons held) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (held & button) return button;
    return static_cast<Qt::MouseButton>(held.toInt() & -held.toInt());  // the lowest one held
}

void deliverLostRelease(QWidget& window, Qt::MouseButtons held) {
    workaround::deliverLostRelease(window, firstButton(held));
}

bool sessionDesktopEndsMoveOnRelease(Qt::MouseButtons held) {
    return desktopMoveEndsOnRelease(firstButton(held), std::getenv("XDG_CURRENT_DESKTOP"));
}

// Follows the pointer while a button that started the move is held, then
// removes itself. The press that started it keeps the pointer's moves coming
// to the window (X's implicit grab) until that button is released.
// Through XWayland the compositors' window managers may ignore a window that
// moves itself: there the first motion with the button held hands the move
// to the desktop instead (a press released without motion moves nothing, and
// a quick tap never reaches the desktop's move).
class manualMove : public QObject {
public:
    manualMove(QWidget& window, Qt::MouseButtons held, QPoint pointer, bool handToDesktop)
        : QObject(&window), window_(&window), held_(held), pressedAt_(pointer), offset_(pointer - window.pos()),
          handToDesktop_(handToDesktop) {
        window.installEventFilter(this);
    }

    // Whether a move of this kind is following the pointer for the window.
    static bool following(const QWidget& window) {
        for (QObject* child : window.children())
            if (auto* move = dynamic_cast<manualMove*>(child); move && !move->finished_) return true;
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
            if (event->type() == QEvent::MouseMove && handToDesktop_) {
                handToDesktop_ = false;  // once: without a desktop move, follow by hand
                const QPoint travelled = mouse->globalPosition().toPoint() - pressedAt_;
                if (native::runDesktopMove(*window_, firstButton(held_), travelled)) {
                    finish();  // before the release below, which must reach the window
                    deliverLostRelease(*window_, held_);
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
    QPoint pressedAt_;  // the pointer at the press
    QPoint offset_;
    bool handToDesktop_;
    bool finished_ = false;
};

}  // namespace

bool startWindowMove(QWidget& window, Qt::MouseButtons held, QPoint pointerOnScreen) {
    if (held == Qt::NoButton) return false;
    if (manualMove::following(window)) return true;  // already moving
    // A window that never takes the keyboard (the on-screen keyboard) is
    // moved by hand: Windows' caption drag would make it the active window.
    const bool takesFocus = !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    if (takesFocus && native::desktopMovesFromPress(firstButton(held))) {
        // The platform's own move loop (Windows' caption drag) follows the
        // pointer and returns here when the button comes up; the release it
        // took never reaches the window.
        if (!native::runDesktopMove(window, firstButton(held))) return false;
        deliverLostRelease(window, held);
        return true;
    }
    if (onWayland()) {
        // Only the compositor moves a Wayland window; it ties its move to the
        // real press and ends it on that button's release. One that refuses
        // leaves the window where it is, and so does a button whose release
        // the desktop would not see as the move's end: a window that stays
        // put is better than one left stuck to the pointer.
        QWindow* handle = window.windowHandle();
        if (!handle || !sessionDesktopEndsMoveOnRelease(held) || !handle->startSystemMove()) return false;
        deliverLostRelease(window, held);
        return true;
    }
    // On X11 the window follows the pointer by hand: the desktop's move is
    // asked for with a message that Qt sends naming the left button, and a
    // right or middle press, or a left press already released (a quick tap),
    // would leave the window stuck to the pointer until the next click.
    // Through XWayland, a button the desktop's move would not end on keeps
    // following by hand (GNOME's window manager honours a window that moves
    // itself).
    const bool handToDesktop = onXWayland() && sessionDesktopEndsMoveOnRelease(held);
    // A desktop that would start its move at the pointer of the first motion
    // gets the move at the press, while the button is still down (a press
    // already released is followed by hand: its release is on its way).
    if (handToDesktop && desktopMoveStartsAtPointer(std::getenv("XDG_CURRENT_DESKTOP"), std::getenv("SWAYSOCK")) &&
        native::runDesktopMove(window, firstButton(held))) {
        deliverLostRelease(window, held);
        return true;
    }
    new manualMove(window, held, pointerOnScreen, handToDesktop);
    return true;
}

bool desktopMoveEndsOnRelease(Qt::MouseButton button, const char* desktops) {
    if (button == Qt::LeftButton || !desktops) return true;
    // A list such as "ubuntu:GNOME" or "GNOME-Classic:GNOME".
    for (const QString& desktop : QString::fromUtf8(desktops).split(QLatin1Char(':')))
        if (desktop.compare(QLatin1String("GNOME"), Qt::CaseInsensitive) == 0) return false;
    return true;
}

bool desktopMoveStartsAtPointer(const char* desktops, const char* swaySocket) {
    if (swaySocket && *swaySocket) return true;
    if (!desktops) return false;
    for (const QString& desktop : QString::fromUtf8(desktops).split(QLatin1Char(':')))
        if (desktop.compare(QLatin1String("sway"), Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace platform
