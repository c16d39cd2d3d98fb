#include "windows/Forms.h"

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
void meetTheOthers(Forms&, shell::BorderlessWindow&) {}

void meetTheOthers(Forms& forms, KeyboardWindow& keyboard) {
    QObject::connect(&keyboard, &KeyboardWindow::letterTyped, &keyboard,
                     [&forms](const QByteArray& glyphCode) { forms.mainWindow().typeIntoSearch(glyphCode); });
    QObject::connect(&keyboard, &KeyboardWindow::cleared, &keyboard, [&forms] { forms.mainWindow().clearSearch(); });
}

void meetTheOthers(Forms& forms, MagnifierWindow& magnifier) {
    magnifier.setMeaning(forms.mainWindow().meaning());
}

// A new window of class T; F1 opens help from every window but the splash.
template <typename T>
T* create(Forms& forms) {
    auto form = std::make_unique<T>(forms);
    if constexpr (!std::is_same_v<T, SplashWindow>) form->bindKey(Qt::Key_F1, [&forms] { forms.helpWindow().present(); });
    meetTheOthers(forms, *form);  // a failure here leaves no window behind
    return form.release();
}

}  // namespace

#define DICT_FORM_INIT(cls, layout, slot, shortName) slot([this] { return create<cls>(*this); }),
Forms::Forms(platform::Shell& shell, std::function<void()> quit)
    : DICT_WINDOWS(DICT_FORM_INIT) shell_(shell),
      quit_(quit ? std::move(quit) : [] { QCoreApplication::exit(0); }) {
    std::size_t i = 0;
    auto add = [this, &i](auto& slot) {
        slots_[i++] = {[&slot]() -> shell::BorderlessWindow& { return slot(); },
                       [&slot]() -> shell::BorderlessWindow* { return slot.ifLoaded(); }, [&slot] { slot.destroy(); }};
    };
#define DICT_FORM_ADD(cls, layout, slot, shortName) add(slot);
    DICT_WINDOWS(DICT_FORM_ADD)
#undef DICT_FORM_ADD
}
#undef DICT_FORM_INIT

// The windows go in the table's reverse order, the main window last.
Forms::~Forms() {
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot) slot->destroy();
}

const Forms::AnySlot& Forms::slotOf(const layouts::WindowRow& row) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (layouts::kWindowRows[i].className == row.className) return slots_[i];
    throw std::logic_error("no window " + std::string(row.className));
}

shell::BorderlessWindow& Forms::open(const layouts::WindowRow& row) { return slotOf(row).open(); }

shell::BorderlessWindow* Forms::ifLoaded(const layouts::WindowRow& row) const { return slotOf(row).ifLoaded(); }

void Forms::endProgram() {
    ended_ = true;
    // Hidden at once and destroyed once the handler that asked has returned.
    for (auto slot = slots_.rbegin(); slot != slots_.rend(); ++slot)
        if (shell::BorderlessWindow* form = slot->ifLoaded()) form->unload();
    quit_();
}

}  // namespace windows
