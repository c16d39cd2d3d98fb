// A top-level X window's name (WM_NAME), as the benchmarks' watchers find
// the window of the program they started.
#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>

namespace bench {

inline std::string windowName(Display* display, Window window) {
    XTextProperty property{};
    std::string name;
    if (XGetWMName(display, window, &property) && property.value) {
        name.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        XFree(property.value);
    }
    return name;
}

}  // namespace bench
