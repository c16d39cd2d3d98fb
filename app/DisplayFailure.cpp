#include "app/DisplayFailure.h"

#include "platform/ToolkitWorkarounds.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace app {
namespace {

QByteArray& firstWarning() {
    static QByteArray warning;
    return warning;
}

QByteArray environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? QByteArray(value) : QByteArrayLiteral("(not set)");
}

// Exits without running destructors: the window system's objects are in no
// state to be torn down. Qt's Wayland connection reports its loss from its
// event thread and from the main thread at once: the first to get here says
// it, the other waits for the exit.
[[noreturn]] void end(const QByteArray& line) {
    static std::atomic_flag ending = ATOMIC_FLAG_INIT;
    if (ending.test_and_set())
        for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
    std::fprintf(stderr, "loanword-dictionary: %s\n", line.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void duringStart(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) {
        const QByteArray why = firstWarning().isEmpty() ? QByteArrayLiteral("the window system could not start")
                                                        : firstWarning();
        end("cannot show any window: " + why + " (DISPLAY=" + environment("DISPLAY") +
            ", WAYLAND_DISPLAY=" + environment("WAYLAND_DISPLAY") + ")");
    }
    if (type != QtDebugMsg && firstWarning().isEmpty()) firstWarning() = message.section(QLatin1Char('\n'), 0, 0).toLocal8Bit();
}

QtMessageHandler& qtHandler() {
    static QtMessageHandler handler = nullptr;
    return handler;
}

void afterStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (platform::workaround::isDisplayLossMessage(message))
        end("the display went away (" + message.toLocal8Bit() + ")");
    if (qtHandler()) {
        qtHandler()(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

}  // namespace

void reportNoDisplay() { qtHandler() = qInstallMessageHandler(duringStart); }

void reportDisplayLoss() { qInstallMessageHandler(afterStart); }

}  // namespace app
