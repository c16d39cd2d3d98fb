// The owner of the program's windows: it holds each by a QPointer, creates it
// afresh whenever it is wanted and not open, and connects what the windows
// ask for to the windows that answer, here and nowhere else. No window knows
// the owner or another window: each says what it wants by its signals.
#pragma once

#include "layouts/WindowLayouts.h"
#include "platform/LinkOpener.h"
#include "windows/ExitWindow.h"
#include "windows/HelpWindow.h"
#include "windows/KeyboardWindow.h"
#include "windows/MagnifierWindow.h"
#include "windows/MainWindow.h"
#include "windows/SplashWindow.h"
#include "windows/TermsWindow.h"
#include "windows/WhoWeAreWindow.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <tuple>

namespace windows {

class WindowOwner : public QObject {
    Q_OBJECT
public:
    // `quit` leaves the event loop (by default at once: Qt's quit() would
    // first ask every window to close, and one that refuses cancels it);
    // tests pass their own.
    explicit WindowOwner(platform::LinkOpener& links = platform::desktopLinkOpener(), std::function<void()> quit = {});
    ~WindowOwner() override;

    // The window of class W that is open, or a new one, made and connected
    // but not yet shown. A window whose making fails leaves none behind.
    template <typename W>
    W& window();
    // The window of class W while it is open (made and not closed), else nullptr.
    template <typename W>
    W* ifOpen() const;

    // The same for the window of a row of the window table; std::logic_error
    // for a row whose class the owner does not hold.
    frame::BorderlessWindow& window(const layouts::WindowRow& row);
    frame::BorderlessWindow* ifOpen(const layouts::WindowRow& row) const;

    // Ends the program at once: every window closes, nothing is asked.
    void endProgram();
    bool hasEnded() const { return ended_; }

private:
    template <typename W>
    std::unique_ptr<W> create();

    // What a new window asks for, connected as it is made.
    void meet(frame::BorderlessWindow& window);
    void meet(SplashWindow& splash);
    void meet(MainWindow& main);
    void meet(KeyboardWindow& keyboard);
    void meet(MagnifierWindow& magnifier);
    void meet(ExitWindow& exit);

    // Every window of the program, in the window table's order.
    std::tuple<QPointer<MainWindow>,
               QPointer<KeyboardWindow>,
               QPointer<WhoWeAreWindow>,
               QPointer<HelpWindow>,
               QPointer<TermsWindow>,
               QPointer<SplashWindow>,
               QPointer<ExitWindow>,
               QPointer<MagnifierWindow>>
        windows_;

    platform::LinkOpener& links_;
    std::function<void()> quit_;
    bool ended_ = false;
};

template <typename W>
std::unique_ptr<W> WindowOwner::create() {
    if constexpr (std::is_constructible_v<W, platform::LinkOpener&>) return std::make_unique<W>(links_);
    else return std::make_unique<W>();
}

template <typename W>
W& WindowOwner::window() {
    if (W* open = ifOpen<W>()) return *open;
    std::unique_ptr<W> made = create<W>();
    meet(*made);
    std::get<QPointer<W>>(windows_) = made.get();
    return *made.release();
}

template <typename W>
W* WindowOwner::ifOpen() const {
    W* window = std::get<QPointer<W>>(windows_).data();
    return window && !window->isClosed() ? window : nullptr;
}

}  // namespace windows
