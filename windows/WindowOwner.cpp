#include "windows/WindowOwner.h"

#include <QCoreApplication>

#include <array>
#include <stdexcept>
#include <string>

namespace windows {

namespace {

// The windows held, as the frame they share, in the window table's order.
template <typename... W>
std::array<frame::BorderlessWindow*, sizeof...(W)> held(const std::tuple<QPointer<W>...>& windows) {
    return std::apply([](const QPointer<W>&... each) { return std::array<frame::BorderlessWindow*, sizeof...(W)>{each.data()...}; },
                      windows);
}

// Whether class W is the class a row of the window table names.
template <typename W>
bool isClassOf(const layouts::WindowRow& row) {
    return W::staticMetaObject.className() == "windows::" + std::string(row.className);
}

}  // namespace

WindowOwner::WindowOwner(platform::LinkOpener& links, std::function<void()> quit)
    : links_(links), quit_(quit ? std::move(quit) : [] { QCoreApplication::exit(0); }) {}

// The windows go in the table's reverse order, the main window last.
WindowOwner::~WindowOwner() {
    const auto windows = held(windows_);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) delete *window;
}

frame::BorderlessWindow& WindowOwner::window(const layouts::WindowRow& row) {
    frame::BorderlessWindow* found = nullptr;
    std::apply([&]<typename... W>(QPointer<W>&...) { ((found = found ? found : isClassOf<W>(row) ? &window<W>() : nullptr), ...); },
               windows_);
    if (!found) throw std::logic_error("the window owner holds no " + std::string(row.className));
    return *found;
}

frame::BorderlessWindow* WindowOwner::ifOpen(const layouts::WindowRow& row) const {
    bool known = false;
    frame::BorderlessWindow* found = nullptr;
    std::apply(
        [&]<typename... W>(const QPointer<W>&...) {
            ((isClassOf<W>(row) ? (known = true, found = ifOpen<W>()) : nullptr), ...);
        },
        windows_);
    if (!known) throw std::logic_error("the window owner holds no " + std::string(row.className));
    return found;
}

// Every window is hidden at once and deleted once the handler that asked has
// returned (the event loop's end deletes what is left): none is asked to
// close, since the main window would ask again.
void WindowOwner::endProgram() {
    ended_ = true;
    const auto windows = held(windows_);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (*window && !(*window)->isClosed()) {
            (*window)->hide();
            (*window)->deleteLater();
        }
    }
    windows_ = {};
    quit_();
}

// F1 opens help from every window but the splash.
void WindowOwner::meet(frame::BorderlessWindow& window) {
    connect(&window, &frame::BorderlessWindow::helpWanted, this, [this] { this->window<HelpWindow>().present(); });
}

// The main window appears only after the splash has gone.
void WindowOwner::meet(SplashWindow& splash) {
    connect(&splash, &SplashWindow::finished, this, [this] { window<MainWindow>().present(); });
}

// A magnifier already open is given the texts again: the entry may have changed.
void WindowOwner::meet(MainWindow& main) {
    meet(static_cast<frame::BorderlessWindow&>(main));
    connect(&main, &MainWindow::exitWanted, this, [this] { window<ExitWindow>().present(); });
    connect(&main, &MainWindow::keyboardWanted, this, [this] { window<KeyboardWindow>().present(); });
    connect(&main, &MainWindow::whoWeAreWanted, this, [this] { window<WhoWeAreWindow>().present(); });
    connect(&main, &MainWindow::termsWanted, this, [this] { window<TermsWindow>().present(); });
    connect(&main, &MainWindow::magnifierWanted, this, [this](const QString& meaning, const QString& origin) {
        MagnifierWindow& magnifier = window<MagnifierWindow>();
        magnifier.setMeaning(meaning);
        magnifier.setOrigin(origin);
        magnifier.present();
    });
}

// The keyboard types into the main window's search box, whoever opened it;
// the main window is loaded, unseen, at its first key if need be.
void WindowOwner::meet(KeyboardWindow& keyboard) {
    meet(static_cast<frame::BorderlessWindow&>(keyboard));
    connect(&keyboard, &KeyboardWindow::letterTyped, this,
            [this](const QString& glyphText) { window<MainWindow>().typeIntoSearch(glyphText); });
    connect(&keyboard, &KeyboardWindow::cleared, this, [this] { window<MainWindow>().clearSearch(); });
}

// A magnifier starts with the main window's meaning (the main window's
// button then gives it the origin too).
void WindowOwner::meet(MagnifierWindow& magnifier) {
    meet(static_cast<frame::BorderlessWindow&>(magnifier));
    magnifier.setMeaning(window<MainWindow>().meaning());
}

void WindowOwner::meet(ExitWindow& exit) {
    meet(static_cast<frame::BorderlessWindow&>(exit));
    connect(&exit, &ExitWindow::exitConfirmed, this, &WindowOwner::endProgram);
}

}  // namespace windows
