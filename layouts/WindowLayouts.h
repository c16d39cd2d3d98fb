// The program's windows: one row each, the one list of them that the windows,
// the picture generator, the tests, tools and scripts read. Each window's
// layout table is fixed, built on first use and never changed afterwards.
//
// Adding a window: its layout (layouts/<layout>Layout.cpp), its class
// (windows/<Name>Window.h and .cpp) and its row here; nothing else lists the
// windows.
#pragma once

#include "layouts/Layout.h"

#include <string_view>

// X(class, layout, slot, short name):
//   class       the window's class in windows/
//   layout      its layout's name, the key of its controls' rows: the layout
//               is layouts::<layout>Layout(), in layouts/<Layout>Layout.cpp
//   slot        its member of windows::AppWindows
//   short name  what tools, scripts and test names call it
// Its title is its layout's caption; its background picture is drawn as its
// layout's background says and named after its short name (layouts/Assets.h).
#define DICT_WINDOWS(X)                                          \
    X(MainWindow, form1, mainWindow, "main")                     \
    X(KeyboardWindow, form2, keyboardWindow, "keyboard")         \
    X(WhoWeAreWindow, form3, whoWeAreWindow, "who-we-are")       \
    X(HelpWindow, form4, helpWindow, "help")                     \
    X(TermsWindow, form5, termsWindow, "terms")                  \
    X(SplashWindow, form7, splashWindow, "splash")               \
    X(ExitWindow, form9, exitWindow, "exit")                     \
    X(MagnifierWindow, form10, magnifierWindow, "magnifier")

namespace layouts {

#define DICT_DECLARE_LAYOUT(cls, layout, slot, shortName) const WindowLayout& layout##Layout();
DICT_WINDOWS(DICT_DECLARE_LAYOUT)
#undef DICT_DECLARE_LAYOUT

struct WindowRow {
    std::string_view className;
    std::string_view shortName;
    const WindowLayout& (*layout)();

    std::string_view title() const { return layout().caption; }
};

inline constexpr WindowRow kWindowRows[] = {
#define DICT_WINDOW_ROW(cls, layout, slot, shortName) {#cls, shortName, &layout##Layout},
    DICT_WINDOWS(DICT_WINDOW_ROW)
#undef DICT_WINDOW_ROW
};

// The row of a class, layout or short name; nullptr when no window has
// that name.
inline const WindowRow* findWindowRow(std::string_view name) {
    for (const WindowRow& row : kWindowRows)
        if (row.className == name || row.shortName == name || row.layout().name == name) return &row;
    return nullptr;
}

}  // namespace layouts
