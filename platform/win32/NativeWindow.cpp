// The Windows desktop's own interface (Win32 USER), for windows on Qt's
// windows platform; on another Qt platform (offscreen in tests) the window
// has no Win32 handle and each call does nothing.
#include "platform/NativeWindow.h"

#include "platform/ToolkitWorkarounds.h"
#include "platform/WindowMove.h"

#include <QGuiApplication>
#include <QWidget>

#include <windows.h>

namespace platform::native {
namespace {

HWND windowHandle(QWidget& window) {
    if (QGuiApplication::platformName() != QLatin1String("windows")) return nullptr;
    return reinterpret_cast<HWND>(window.winId());
}

// Whether the left button is down now, whatever the queued press says: Qt
// hands a press on only after every input message already queued was read,
// so a quick click's release may have come before its press reaches the
// window. (GetAsyncKeyState reads the physical buttons: with the buttons
// swapped, the left one is the physical right.)
bool leftButtonDown() {
    const int key = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
    return (GetAsyncKeyState(key) & 0x8000) != 0;
}

}  // namespace

// A tool window has no taskbar button (set before the first show: the
// taskbar reads the style when the window appears).
void setSkipTaskbar(QWidget& window) {
    HWND handle = windowHandle(window);
    if (!handle) return;
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    SetWindowLongPtrW(handle, GWL_EXSTYLE, (style | WS_EX_TOOLWINDOW) & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW));
}

// Qt answers only a click (WM_MOUSEACTIVATE) for a window that does not
// take the keyboard; the no-activate style keeps the taskbar button and
// Alt+Tab from activating it too. That style also drops the taskbar button
// unless the window asks for one (WS_EX_APPWINDOW).
void keepFromActivation(QWidget& window) {
    HWND handle = windowHandle(window);
    if (!handle) return;
    LONG_PTR style = GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_NOACTIVATE;
    if (!(style & WS_EX_TOOLWINDOW)) style |= WS_EX_APPWINDOW;
    SetWindowLongPtrW(handle, GWL_EXSTYLE, style);
}

// Qt greys Size only for a fixed-size dialog, and the menu Windows opens
// from the taskbar greys it by the frame: without either item the menu
// offers Move, Minimize and Close (and Restore while minimised) alone.
void offerOnlyMoveMinimiseClose(QWidget& window) {
    HWND handle = windowHandle(window);
    if (!handle) return;
    if (HMENU menu = GetSystemMenu(handle, FALSE)) {
        DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
        DeleteMenu(menu, SC_MAXIMIZE, MF_BYCOMMAND);
    }
}

void chooseWindowSystem() {}  // Windows has one

void endProgram(int) {}  // the usual teardown

bool cutsToMask() { return true; }  // the window region

void fitToOutline(QWidget&) {}  // the region is the window

// The left button's move is Windows' own caption drag, as a press on the
// caption: the press's capture is released, then the window is told its
// caption was pressed, and the platform's move loop runs inside this call
// until the button comes up; the release it took never reaches the window.
// Only while the button is really down: a loop begun after its release would
// wait for one that never comes, and leave the window on the pointer.
// The caption drag's loop ends on the left button's release only, and it
// makes the window the active one: the right and middle buttons, and a window
// that never takes the keyboard (the on-screen keyboard), are moved by the
// program. So is a press whose button the async key state reports up: the
// release of a quick click already read, or a press that no physical mouse
// button made (a touch or a pen turned into mouse input, a remote session),
// for which nothing promises the state reports it down. The program follows
// the pointer until the release reaches the window; a release already read
// is queued behind this press, and ends the follow at once.
bool startMove(QWidget& window, Qt::MouseButtons held, QPoint pointerOnScreen) {
    const Qt::MouseButton button = firstButton(held);
    const bool takesFocus = !window.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    HWND handle = windowHandle(window);
    if (!handle || button != Qt::LeftButton || !takesFocus || !leftButtonDown()) {
        followPointer(window, held, pointerOnScreen);
        return true;
    }
    ReleaseCapture();
    SendMessageW(handle, WM_NCLBUTTONDOWN, HTCAPTION, 0);
    workaround::deliverLostRelease(window, button);
    return true;
}

}  // namespace platform::native
