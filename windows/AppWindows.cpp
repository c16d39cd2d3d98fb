#include "windows/AppWindows.h"

#include "windows/AllWindows.h"

#include <QCoreApplication>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace windows {

namespace {

// A new window meets the others: what it says to them, and what it is told
// of them at its start. The keyboard types into the main window's search
// box, whoever opened it; the main window is loaded, unseen, at its first key
// if need be. A magnifier starts with the main window's meaning (the main
// window's button then gives it the origin too).
void meetTheOthers(AppWindows&, frame::BorderlessWindow&) {}

void meetTheOthers(AppWindows& appWindows, KeyboardWindow& keyboard) {
    QObject::connect(&keyboard, &KeyboardWindow::letterTyped, &keyboard,
                     [&appWindows](const QByteArray& glyphCode) { appWindows.mainWindow().typeIntoSearch(glyphCode); });
    QObject::connect(&keyboard, &KeyboardWindow::cleared, &keyboard, [&appWindows] { appWindows.mainWindow().clearSearch(); });
}

void meetTheOthers(AppWindows& appWindows, MagnifierWindow& magnifier) {
    magnifier.setMeaning(appWindows.mainWindow().meaning());
}

// A new window of class T; F1 opens help from every window but the splash.
template <typename T>
T* create(AppWindows& appWindows) {
    auto window = std::make_unique<T>(appWindows);
    if constexpr (!std::is_same_v<T, SplashWindow>) window->bindKey(Qt::Key_F1, [&appWindows] { appWindows.helpWindow().present(); });
    meetTheOthers(appWindows, *window);  // a failure here leaves no window behind
    return window.release();
}

}  // namespace

#define DICT_SLOT_INIT(cls, layout, slot, shortName) slot([this] { return create<cls>(*this); }),
AppWindows::AppWindows(platform::LinkOpener& links, std::function<void()> quit)
    : DICT_WINDOWS(DICT_SLOT_INIT) links_(links),
      quit_(quit ? std::move(quit) : [] { QCoreApplication::exit(0); }) {
    std::size_t i = 0;
    auto add = [this, &i](auto& slot) {
        slots_[i++] = {[&slot]() -> frame::BorderlessWindow& { return slot(); },
                       [&slot]() -> frame::BorderlessWindow* { return slot.ifLoaded(); }, [&slot] { slot.destroy(); }};
    };
#define DICT_SLOT_ADD(cls, layout, slot, shortName) add(slot);
    DICT_WINDOWS(DICT_SLOT_ADD)
#undef DICT_SLOT_ADD
}
#undef DICT_SLOT_INIT

// The windows go in the table's reverse order, the main window last.
AppWindows::~AppWindows() {
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) slot->destroy();
}

const AppWindows::AnySlot& AppWindows::slotOf(const layouts::WindowRow& row) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (layouts::kWindowRows[i].className == row.className) return slots_[i];
    throw std::logic_error("no window " + std::string(row.className));
}

frame::BorderlessWindow& AppWindows::open(const layouts::WindowRow& row) { return slotOf(row).open(); }

frame::BorderlessWindow* AppWindows::ifLoaded(const layouts::WindowRow& row) const { return slotOf(row).ifLoaded(); }

void AppWindows::endProgram() {
    ended_ = true;
    // Hidden at once and destroyed once the handler that asked has returned.
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot)
        if (frame::BorderlessWindow* window = slot->ifLoaded()) window->unload();
    quit_();
}

}  // namespace windows
