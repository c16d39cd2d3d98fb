// Driving the real windows offscreen, as a user would.
#pragma once

#include "platform/LayoutWindow.h"
#include "platform/LinkOpener.h"
#include "platform/PictureButton.h"
#include "platform/Timer.h"
#include "windows/WindowOwner.h"
#include "tests/windows/WindowControls.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Readable failure messages for Qt strings and points.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << '(' << p.x() << ", " << p.y() << ')'; }
QT_END_NAMESPACE

namespace testing_support {

// Counts the addresses handed to the desktop instead of starting a browser.
class CountingLinkOpener final : public platform::LinkOpener {
public:
    void open(std::string_view address) override { opened.emplace_back(address); }
    std::vector<std::string> opened;
};

// Unloaded windows are destroyed once control returns to the event loop.
inline void destroyUnloaded() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// One run of the program: its windows, a link opener that records, and a quit
// that is counted instead of leaving an event loop.
struct Program {
    CountingLinkOpener links;
    int quits = 0;
    windows::WindowOwner owner{links, [this] { ++quits; }};

    ~Program() { destroyUnloaded(); }
};

// A control no window names a member for (a static label), by its layout
// key, which is its object name.
template <typename T>
T& Control(QWidget& window, const char* key) {
    T* control = window.findChild<T*>(QString::fromLatin1(key), Qt::FindDirectChildrenOnly);
    if (!control) throw std::logic_error("window " + window.objectName().toStdString() + " has no control " + key);
    return *control;
}

// The on-screen keyboard's key that types `glyphCode`, found among the
// window's buttons as any Qt code finds a child.
inline platform::PictureButton& LetterKey(QWidget& keyboard, std::string_view glyphCode) {
    for (auto* key : keyboard.findChildren<platform::PictureButton*>(Qt::FindDirectChildrenOnly))
        if (key->glyphCode() == glyphCode) return *key;
    throw std::logic_error("no key types " + std::string(glyphCode));
}

// The splash's timer (its layout's Timer1), whose tick a test gives at once.
inline platform::Timer& SplashTimer(QWidget& splash) { return Control<platform::Timer>(splash, "Timer1"); }

inline void click(QWidget& widget, QPoint at = {}) {
    if (at.isNull()) at = widget.rect().center();
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at);
}

// A move over a widget with no button held (onBackgroundMouseMove, label light-up).
inline void MoveOver(QWidget& widget, QPoint at = {}, Qt::MouseButtons held = Qt::NoButton) {
    if (at.isNull()) at = widget.rect().center();
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &move);
}

// Types text into a line edit; characters outside ASCII ("‡", "…") go
// as key events carrying their text.
inline void Type(QLineEdit& edit, const QString& text) {
    for (QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(&edit, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::KeyAction::Click, &edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

}  // namespace testing_support
