#include "platform/ToolkitWorkarounds.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform::workaround {

void sendToBridge(QAccessibleEvent* event, QAccessible::UpdateHandler ours) {
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

void deliverLostRelease(QWidget& window, Qt::MouseButton button) {
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    const QPointF global = QCursor::pos();
    QMouseEvent release(QEvent::MouseButtonRelease, handle->mapFromGlobal(global), global, button, Qt::NoButton,
                        QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(handle, &release);
}

bool isDisplayLossMessage(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection"));
}

bool isRepeatedCommit(const QInputMethodEvent& event, const QString& committedHere) {
    return !committedHere.isEmpty() && event.commitString() == committedHere && event.preeditString().isEmpty() &&
           event.replacementLength() == 0;
}

}  // namespace platform::workaround
