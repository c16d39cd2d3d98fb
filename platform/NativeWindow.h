// What only the desktop's own interface can do for a window, and each
// desktop's own rules. Each desktop platform implements these in its own
// folder: x11/ on Linux (which hands what is the Wayland session's to
// wayland/), win32/ on Windows. Nothing outside them asks which desktop the
// program runs on, nor reads the desktop's environment.
#pragma once

#include <QPoint>
#include <Qt>

class QWidget;

namespace platform::native {

// Which window system the program asks Qt for, where the user chose none
// (on Linux: Wayland in a Wayland session, else X11). Call before the
// application object is created.
void chooseWindowSystem();

// Ends the program with `status` once its event loop has returned and its
// windows are gone, before the application object is destroyed: returns
// where the desktop's connection is torn down as usual, and ends the process
// at once where that teardown can hang (on Qt's Wayland platform).
void endProgram(int status);

// Asks the desktop not to list `window` in its taskbar or pager. Must run
// before the window is first shown.
void setSkipTaskbar(QWidget& window);

// Asks the desktop never to make `window` the active one (a window with
// Qt::WindowDoesNotAcceptFocus: not by a click, nor by its taskbar button,
// nor by Alt+Tab), keeping its taskbar button if it has one. Must run before
// the window is first shown, after setSkipTaskbar.
void keepFromActivation(QWidget& window);

// Takes what no window of the program can do (Size, Maximize) off the
// window's system menu, which Alt+Space and the taskbar button's menu open,
// where the desktop keeps one.
void offerOnlyMoveMinimiseClose(QWidget& window);

// Whether the desktop cuts a window to its mask (X11, Windows). Elsewhere
// (Wayland, where a mask only limits where clicks land, and the X servers
// of some Wayland compositors, which ignore the X shape) the window draws
// its outline itself on a translucent surface.
bool cutsToMask();

// Called once the window's outline is its mask. Where the desktop frames the
// window's whole rectangle (through XWayland: weston draws its shadow round
// it, and the clear part of the window beyond the outline would show inside
// that frame as a band of the desktop), the window ends where its outline
// does.
void fitToOutline(QWidget& window);

// Starts moving `window` for a press of the buttons `held` on its
// background at `pointerOnScreen`, as this desktop moves windows (see
// platform::startWindowMove). Returns whether a move started.
bool startMove(QWidget& window, Qt::MouseButtons held, QPoint pointerOnScreen);

}  // namespace platform::native
