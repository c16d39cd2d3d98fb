// Where the main window's search box, meaning box and origin label are, in
// window pixels on a 96 dpi screen, read from the main window's layout: the
// keystroke benchmark watches these boxes, and its floor puts its own line
// edit and echo label in the same places.
#pragma once

#include "layouts/WindowLayouts.h"
#include "platform/Screen.h"

#include <QRect>
#include <QSize>

#include <stdexcept>
#include <string_view>

namespace bench {

inline QRect mainWindowBox(std::string_view control) {
    for (const layouts::ControlLayout& c : layouts::form1Layout().controls) {
        if (c.name == control) return platform::twipsBoxToPixels(c.left, c.top, c.width, c.height, {});
    }
    throw std::logic_error("no such control in the main window");
}

// The main window's client area, in the same pixels.
inline QSize mainWindowSize() {
    const layouts::WindowLayout& main = layouts::form1Layout();
    return platform::twipsBoxToPixels(0, 0, main.clientWidth, main.clientHeight, {}).size();
}

inline QRect searchBox() { return mainWindowBox("Text1"); }
inline QRect meaningBox() { return mainWindowBox("Text2"); }
inline QRect originLabel() { return mainWindowBox("Label10"); }

}  // namespace bench
