// Where the main window's search box, word list, meaning box and origin label
// are, in window pixels on a 96 dpi screen, read from the main window's
// layout: the keystroke benchmark watches these boxes, and its floor puts its
// own line edit and echo label in the same places.
#pragma once

#include "layouts/Form1Layout.h"
#include "layouts/WindowLayouts.h"
#include "platform/Screen.h"

#include <QRect>
#include <QSize>

namespace bench {

inline QRect mainWindowBox(const layouts::ControlLayout& c) {
    return platform::twipsBoxToPixels(c.left, c.top, c.width, c.height, {});
}

// The main window's client area, in the same pixels.
inline QSize mainWindowSize() {
    const layouts::WindowLayout& main = layouts::form1Layout();
    return platform::twipsBoxToPixels(0, 0, main.clientWidth, main.clientHeight, {}).size();
}

inline QRect wordList() { return mainWindowBox(layouts::form1Controls().wordList); }
inline QRect searchBox() { return mainWindowBox(layouts::form1Controls().searchBox); }
inline QRect meaningBox() { return mainWindowBox(layouts::form1Controls().meaningBox); }
inline QRect originLabel() { return mainWindowBox(layouts::form1Controls().originLabel); }

}  // namespace bench
