// The program's windows, each at most once: created on first use, destroyed
// when unloaded. Windows reach each other through here. There is one slot
// for each row of the window table (layouts/WindowLayouts.h).
#pragma once

#include "layouts/WindowLayouts.h"
#include "platform/LinkOpener.h"
#include "platform/WindowSlot.h"

#include <array>
#include <functional>

namespace frame {
class BorderlessWindow;
}

namespace windows {

#define DICT_DECLARE_WINDOW(cls, layout, slot, shortName) class cls;
DICT_WINDOWS(DICT_DECLARE_WINDOW)
#undef DICT_DECLARE_WINDOW

class AppWindows {
public:
    // `quit` leaves the event loop (by default at once: Qt's quit() would
    // first ask every window to close, and one that refuses cancels it);
    // tests pass their own.
    explicit AppWindows(platform::LinkOpener& links = platform::desktopLinkOpener(), std::function<void()> quit = {});
    ~AppWindows();
    AppWindows(const AppWindows&) = delete;
    AppWindows& operator=(const AppWindows&) = delete;

#define DICT_WINDOW_SLOT(cls, layout, slot, shortName) platform::WindowSlot<cls> slot;
    DICT_WINDOWS(DICT_WINDOW_SLOT)
#undef DICT_WINDOW_SLOT

    // The window of a row of the window table: created if needed, or
    // nullptr when it is not loaded.
    frame::BorderlessWindow& open(const layouts::WindowRow& row);
    frame::BorderlessWindow* ifLoaded(const layouts::WindowRow& row) const;

    platform::LinkOpener& links() const { return links_; }

    // Ends the program at once: every window closes, nothing is asked.
    void endProgram();
    bool hasEnded() const { return ended_; }

private:
    // The slots in the table's order, whatever their window's class.
    struct AnySlot {
        std::function<frame::BorderlessWindow&()> open;
        std::function<frame::BorderlessWindow*()> ifLoaded;
        std::function<void()> destroy;
    };
    std::array<AnySlot, std::size(layouts::kWindowRows)> slots_;
    const AnySlot& slotOf(const layouts::WindowRow& row) const;

    platform::LinkOpener& links_;
    std::function<void()> quit_;
    bool ended_ = false;
};

}  // namespace windows
