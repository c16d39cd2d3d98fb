// The Wayland session's own rules: which window system the program asks Qt
// for, and how each compositor moves a window, on Qt's Wayland platform and
// through XWayland. Linux only; x11/NativeWindow.cpp asks these.
#pragma once

#include <Qt>

class QWidget;

namespace platform::wayland {

// Whether the session is Wayland. A session that says it is X11 is, even
// with a Wayland socket about (a compositor nested in it); otherwise a
// Wayland socket makes it Wayland.
bool session();

// Where the session is Wayland and the user chose nothing, the program runs
// on Qt's Wayland platform, and on X11 (XWayland) where that platform cannot
// start (its plugin is not installed, or the compositor does not answer).
// An X11 session, or a platform the user set in QT_QPA_PLATFORM, is left
// alone. Call before the application object is created.
void chooseWindowSystem();

// Whether the program shows its windows on Qt's Wayland platform.
bool onWaylandPlatform();

// Ends the process with `status` without tearing down Qt's Wayland
// connection. Qt 6.4's teardown stops its Wayland event thread and waits for
// it while that thread waits in wl_display_read_events for a read the main
// thread will never make, and the process lives on, windowless, for ever
// (KWin 5.27 under load: about one exit in fifteen; README.md's "Toolkit
// workarounds"). Nothing is lost: the program stores nothing, and the
// compositor frees what the connection held once its socket closes. Under
// LeakSanitizer the leak check, which the process's usual end would run,
// runs first. Call once the program's windows are gone.
[[noreturn]] void endWithoutTeardown(int status);

// Whether the desktop's own move, begun for `button`, ends when that button
// comes up. GNOME's compositor ends a move only on the release of the left
// button or of its resize button (the middle one, or the right if the user
// chose so), and which of those two is the user's setting: there only the
// left button's move is the desktop's. `desktops` is the session's
// XDG_CURRENT_DESKTOP (nullptr: none).
bool moveEndsOnRelease(Qt::MouseButton button, const char* desktops);
// The same for this session's desktop.
bool sessionMoveEndsOnRelease(Qt::MouseButton button);

// Whether the desktop starts an X window's move where the pointer is when it
// is asked, whatever point the request names, so that a move handed over at
// the first motion loses the way come since the press: sway does (its
// XWayland windows' move follows the cursor from where it is). `desktops` is
// XDG_CURRENT_DESKTOP, `swaySocket` SWAYSOCK, which sway gives every program
// it starts (nullptr: none).
bool moveStartsAtPointer(const char* desktops, const char* swaySocket);
// The same for this session's desktop.
bool sessionMoveStartsAtPointer();

// The compositor's move of `window` on Qt's Wayland platform, for a press of
// the buttons `held`. Returns whether the compositor took it.
bool startCompositorMove(QWidget& window, Qt::MouseButtons held);

}  // namespace platform::wayland
