// Moving a window with the pointer, until the mouse button that started the
// move is released.
#pragma once

#include <QPoint>
#include <Qt>

#include <functional>

class QWidget;

namespace platform {

// Starts moving `window` with the pointer while a button of `held` is held;
// a press released without motion leaves the window where it is. How, is the
// desktop's rule (native::startMove): on Windows the left button's move is
// the platform's caption drag and other buttons follow by hand; on Wayland
// the compositor moves the window; on X11 the window follows the pointer by
// hand, and through XWayland the desktop's move takes over. `pointerOnScreen`
// is where the pointer was when the move began. Returns whether a move
// started (a desktop may refuse its move).
bool startWindowMove(QWidget& window, Qt::MouseButtons held, QPoint pointerOnScreen);

// The button a move of `held` is tied to: the left, right or middle one, in
// that order, or else the lowest held.
Qt::MouseButton firstButton(Qt::MouseButtons held);

// Asked once, at the first motion with the button held, with the point
// pressed in the window's coordinates: whether the desktop has taken the
// move over (the program then stops following). The window has not moved
// yet.
using HandOver = std::function<bool(QWidget& window, QPoint pressedInWindow)>;

// The program's own move: `window` follows the pointer while a button of
// `held` is held, from the press at `pointerOnScreen`. The press keeps the
// pointer's moves coming to the window (X's implicit grab, Windows' capture)
// until that button is released. With `handOver`, the desktop may take the
// move at the first motion (a press released without motion moves nothing,
// and a quick tap never reaches the desktop's move).
void followPointer(QWidget& window, Qt::MouseButtons held, QPoint pointerOnScreen, HandOver handOver = {});

}  // namespace platform
