/*
 * Works round places where Qt falls short, as listed in the header. Most functions act once and
 * keep nothing. keepMaskAtScale instead leaves a MaskAtScale object on the window, owned by it.
 * That object hears the window's screen changes as events and each screen's change of dots per
 * inch as a signal. It compares the window's device pixel ratio with the last one seen, and hands
 * the mask on again only when that ratio has moved.
 */
#include "platform/ToolkitWorkarounds.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform::workaround {
namespace {

// Hands the window's mask on again when its scale has changed: a change of
// screen reaches the window as an event, a change of a screen's scale as
// the screen's signal.
class MaskAtScale final : public QObject {
public:
    explicit MaskAtScale(QWidget& window) : QObject(&window), window_(window), ratio_(window.devicePixelRatioF()) {
        window.installEventFilter(this);
        const auto watch = [this](QScreen* screen) {
            connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MaskAtScale::follow);
        };
        for (QScreen* screen : QGuiApplication::screens()) watch(screen);
        // Screens added later are watched as well; each connection ends when this object, and so
        // the window, goes.
        connect(qGuiApp, &QGuiApplication::screenAdded, this, watch);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returns false, so the window still gets every event it filters.
        if (event->type() == QEvent::ScreenChangeInternal) follow();
        return false;
    }

private:
    void follow() {
        const qreal ratio = window_.devicePixelRatioF();
        // A change on a screen the window is not on leaves the ratio as it was, and nothing is
        // sent; a move from 1.0 to 1.5 sends the mask once.
        if (ratio == ratio_) return;
        ratio_ = ratio;
        // QWindow hands on every mask it is given (QWidget only a changed one).
        QWindow* handle = window_.windowHandle();
        // With no native window yet, or no mask, nothing is sent, but the new ratio is still kept.
        if (handle && !window_.mask().isEmpty()) handle->setMask(window_.mask());
    }

    QWidget& window_;
    qreal ratio_;
};

}  // namespace

void sendToBridge(QAccessibleEvent* event, QAccessible::UpdateHandler ours) {
    // The handler is removed for this one call and put back at once, so later events go through
    // `ours` again.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(ours);
}

void deliverLostRelease(QWidget& window, Qt::MouseButton button) {
    QWindow* handle = window.windowHandle();
    if (!handle) return;
    const QPointF global = QCursor::pos();
    // The release is placed where the cursor is now, mapped into the window, with no buttons left
    // held.
    QMouseEvent release(QEvent::MouseButtonRelease, handle->mapFromGlobal(global), global, button, Qt::NoButton,
                        QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(handle, &release);
}

bool isDisplayLossMessage(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke")) ||
           message.startsWith(QLatin1String("The Wayland connection"));
}

bool isRepeatedCommit(const QInputMethodEvent& event, const QString& committedHere) {
    // An empty committedHere matches nothing. Only a bare commit counts: one with no composition
    // and nothing replaced.
    return !committedHere.isEmpty() && event.commitString() == committedHere && event.preeditString().isEmpty() &&
           event.replacementLength() == 0;
}

void keepMaskAtScale(QWidget& window) { new MaskAtScale(window); }  // the window owns it

void keepFixedSize(QWidget& window) {
    // Resizes only when the size differs, so the resize event this causes finds the sizes equal
    // and stops there.
    if (window.size() != window.minimumSize()) window.resize(window.minimumSize());
}

}  // namespace platform::workaround
