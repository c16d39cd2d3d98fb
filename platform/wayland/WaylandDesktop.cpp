#include "platform/wayland/WaylandDesktop.h"

#include "platform/ToolkitWorkarounds.h"
#include "platform/WindowMove.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define DICT_LEAK_CHECK_AT_END 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define DICT_LEAK_CHECK_AT_END 1
#endif
#endif
#ifdef DICT_LEAK_CHECK_AT_END
#include <sanitizer/lsan_interface.h>
#endif

namespace platform::wayland {
namespace {

// Whether the colon-separated list `desktops` ("ubuntu:GNOME") names `desktop`.
bool names(const char* desktops, QLatin1String desktop) {
    if (!desktops) return false;
    for (const QString& name : QString::fromUtf8(desktops).split(QLatin1Char(':')))
        if (name.compare(desktop, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

bool session() {
    const char* type = std::getenv("XDG_SESSION_TYPE");
    if (type && std::strcmp(type, "wayland") == 0) return true;
    if (type && std::strcmp(type, "x11") == 0) return false;
    return std::getenv("WAYLAND_DISPLAY") != nullptr;
}

void chooseWindowSystem() {
    if (std::getenv("QT_QPA_PLATFORM") || !session()) return;
    // Qt tries the platforms in order and takes the first that starts.
    qputenv("QT_QPA_PLATFORM", "wayland;xcb");
}

bool onWaylandPlatform() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

void endWithoutTeardown(int status) {
#ifdef DICT_LEAK_CHECK_AT_END
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    std::_Exit(status);
}

bool moveEndsOnRelease(Qt::MouseButton button, const char* desktops) {
    return button == Qt::LeftButton || !names(desktops, QLatin1String("GNOME"));
}

bool sessionMoveEndsOnRelease(Qt::MouseButton button) {
    return moveEndsOnRelease(button, std::getenv("XDG_CURRENT_DESKTOP"));
}

bool moveStartsAtPointer(const char* desktops, const char* swaySocket) {
    return (swaySocket && *swaySocket) || names(desktops, QLatin1String("sway"));
}

bool sessionMoveStartsAtPointer() {
    return moveStartsAtPointer(std::getenv("XDG_CURRENT_DESKTOP"), std::getenv("SWAYSOCK"));
}

// Only the compositor moves a Wayland window; it ties its move to the real
// press and ends it on that button's release. One that refuses leaves the
// window where it is, and so does a button whose release the desktop would
// not see as the move's end: a window that stays put is better than one
// left stuck to the pointer.
bool startCompositorMove(QWidget& window, Qt::MouseButtons held) {
    const Qt::MouseButton button = firstButton(held);
    QWindow* handle = window.windowHandle();
    if (!handle || !sessionMoveEndsOnRelease(button) || !handle->startSystemMove()) return false;
    workaround::deliverLostRelease(window, button);
    return true;
}

}  // namespace platform::wayland
