// The Linux desktops' own interface: the X11 desktop's (EWMH hints and
// requests, through xcb) for windows on Qt's xcb platform, on an X server of
// its own or through XWayland; what is the Wayland session's is in
// wayland/. Elsewhere (offscreen) there is no X connection and the program
// moves its windows itself.
#include "platform/NativeWindow.h"

#include "platform/ToolkitWorkarounds.h"
#include "platform/WindowMove.h"
#include "platform/wayland/WaylandDesktop.h"

#include <QGuiApplication>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

namespace platform::native {
namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_connection_t* x11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The atoms of `names`, asked for together: one round trip to the X server.
std::vector<xcb_atom_t> internAtoms(xcb_connection_t* connection, std::initializer_list<const char*> names) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (const char* name : names)
        cookies.push_back(xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name));
    std::vector<xcb_atom_t> atoms;
    for (const auto cookie : cookies) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        atoms.push_back(reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE));
    }
    return atoms;
}

// Whether the window manager lists `atom` in _NET_SUPPORTED.
bool supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t supported, xcb_atom_t atom) {
    const auto cookie = xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096);
    Reply<xcb_get_property_reply_t> property(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (!property) return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(property.get()));
    const int count = xcb_get_property_value_length(property.get()) / static_cast<int>(sizeof(xcb_atom_t));
    for (int i = 0; i < count; ++i)
        if (atoms[i] == atom) return true;
    return false;
}

// The window manager's move (_NET_WM_MOVERESIZE), asked for with the button
// really held, so that it ends when that button comes up; Qt's own request
// always names the left button. `pressedInWindow` is the point pressed, in
// the window's device-independent pixels: the move is the window manager's
// from the press on, so that point stays under the pointer. Returns whether
// the window manager was asked.
bool windowManagerMove(QWidget& window, Qt::MouseButton button, QPoint pressedInWindow) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return false;
    const std::vector<xcb_atom_t> atoms = internAtoms(connection, {"_NET_WM_MOVERESIZE", "_NET_SUPPORTED"});
    const xcb_atom_t moveResize = atoms[0];
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen || moveResize == XCB_ATOM_NONE || atoms[1] == XCB_ATOM_NONE) return false;
    if (!supported(connection, screen->root, atoms[1], moveResize)) return false;

    const auto id = static_cast<xcb_window_t>(window.winId());
    const auto pointerCookie = xcb_query_pointer(connection, screen->root);
    const auto originCookie = xcb_translate_coordinates(connection, id, screen->root, 0, 0);
    Reply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(connection, pointerCookie, nullptr),
                                             &std::free);
    Reply<xcb_translate_coordinates_reply_t> origin(
        xcb_translate_coordinates_reply(connection, originCookie, nullptr), &std::free);
    if (!pointer || !origin) return false;
    // A button already up would leave the window on the pointer until the
    // next click: the window manager's move ends only on a release to come.
    const uint32_t xButton = button == Qt::RightButton ? 3 : button == Qt::MiddleButton ? 2 : 1;
    if (!(pointer->mask & (XCB_KEY_BUT_MASK_BUTTON_1 << (xButton - 1)))) return false;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = moveResize;
    // Where the move starts: the window managers (mutter, KWin) keep the
    // window's offset from this point, so it is the point pressed, on the
    // window where it is now. Not the pointer now less the way come, as the
    // first motion told it: on a busy display the pointer has gone on since
    // that motion, and the window would fall behind it by as much.
    const qreal ratio = window.devicePixelRatioF();
    message.data.data32[0] = static_cast<uint32_t>(origin->dst_x + qRound(pressedInWindow.x() * ratio));
    message.data.data32[1] = static_cast<uint32_t>(origin->dst_y + qRound(pressedInWindow.y() * ratio));
    message.data.data32[2] = 8;  // _NET_WM_MOVERESIZE_MOVE
    message.data.data32[3] = xButton;
    message.data.data32[4] = 1;  // asked for by an application
    // The window manager can take the pointer only once the press's own grab ends.
    xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
}

// Through XWayland: the X11 platform inside a Wayland session.
bool throughXWayland() {
    return QGuiApplication::platformName() == QLatin1String("xcb") && wayland::session();
}

}  // namespace

void setSkipTaskbar(QWidget& window) {
    xcb_connection_t* connection = x11Connection();
    if (!connection) return;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const std::vector<xcb_atom_t> atoms =
        internAtoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, atoms[0], XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(atoms.size() - 1), atoms.data() + 1);
    xcb_flush(connection);
}

void chooseWindowSystem() { wayland::chooseWindowSystem(); }

void endProgram(int status) {
    if (wayland::onWaylandPlatform()) wayland::endWithoutTeardown(status);
}

// X11's window managers leave a window alone whose input hint is false,
// which Qt sets for Qt::WindowDoesNotAcceptFocus; a Wayland compositor
// activates a surface only when the client asks.
void keepFromActivation(QWidget&) {}

// The window manager's menu reads the window's fixed size (its size hints).
void offerOnlyMoveMinimiseClose(QWidget&) {}

bool cutsToMask() { return !wayland::onWaylandPlatform() && !throughXWayland(); }

void fitToOutline(QWidget& window) {
    if (!throughXWayland()) return;
    const QRect box = window.mask().boundingRect();
    window.setFixedSize(std::min(window.width(), box.x() + box.width()),
                        std::min(window.height(), box.y() + box.height()));
}

// On Wayland the compositor moves the window. On X11 the window follows the
// pointer by hand: the desktop's move is asked for with a message that Qt
// sends naming the left button, and a right or middle press, or a left press
// already released (a quick tap), would leave the window stuck to the
// pointer until the next click. Through XWayland the first motion with the
// button held hands the move to the desktop instead. A window there cannot
// follow the pointer by hand: the compositor gives the pointer relative to
// where it last showed the window, XWayland adds where the X server has it,
// and while the window moves the two differ by its last step, so that the
// drag's last motion can leave it a step or more ahead of the pointer or
// behind it (seen with GNOME's mutter, the one desktop whose move ends only
// on the left button's release). So where the desktop's move would not end
// on the button's release, the window stays, as it does on GNOME's Wayland.
// A desktop that would start its move at the pointer of the first motion
// (sway) gets the move at the press, while the button is still down (a press
// already released is followed by hand: its release is on its way).
bool startMove(QWidget& window, Qt::MouseButtons held, QPoint pointerOnScreen) {
    if (wayland::onWaylandPlatform()) return wayland::startCompositorMove(window, held);
    const Qt::MouseButton button = firstButton(held);
    if (!throughXWayland()) {
        followPointer(window, held, pointerOnScreen);
        return true;
    }
    if (!wayland::sessionMoveEndsOnRelease(button)) return false;
    if (wayland::sessionMoveStartsAtPointer() && windowManagerMove(window, button, pointerOnScreen - window.pos())) {
        workaround::deliverLostRelease(window, button);
        return true;
    }
    followPointer(window, held, pointerOnScreen, [button](QWidget& moved, QPoint pressedInWindow) {
        return windowManagerMove(moved, button, pressedInWindow);
    });
    return true;
}

}  // namespace platform::native
