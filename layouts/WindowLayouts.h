// The program's windows: one row each, the one list of them that the windows,
// the picture generator, the tests, tools and scripts read. Each window's
// layout table is fixed, built on first use and never changed afterwards.
//
// Adding a window: its layout (layouts/<layout>Layout.cpp), its class
// (windows/<Name>Window.h and .cpp), its row here and its place among the
// windows the owner holds (windows/WindowOwner.h).
#pragma once

#include "layouts/Layout.h"

#include <string_view>

namespace layouts {

// Each window's layout, defined in layouts/<Layout>Layout.cpp.
const WindowLayout& form1Layout();
const WindowLayout& form2Layout();
const WindowLayout& form3Layout();
const WindowLayout& form4Layout();
const WindowLayout& form5Layout();
const WindowLayout& form7Layout();
const WindowLayout& form9Layout();
const WindowLayout& form10Layout();

// A window of the program: its class in windows/, the short name that tools,
// scripts and test names call it, and its layout. Its title is its layout's
// caption; its background picture is drawn as its layout's background says
// and named after its short name (layouts/Assets.h).
struct WindowRow {
    std::string_view className;
    std::string_view shortName;
    const WindowLayout& (*layout)();

    std::string_view title() const { return layout().caption; }
};

inline constexpr WindowRow kWindowRows[] = {
    {"MainWindow", "main", &form1Layout},
    {"KeyboardWindow", "keyboard", &form2Layout},
    {"WhoWeAreWindow", "who-we-are", &form3Layout},
    {"HelpWindow", "help", &form4Layout},
    {"TermsWindow", "terms", &form5Layout},
    {"SplashWindow", "splash", &form7Layout},
    {"ExitWindow", "exit", &form9Layout},
    {"MagnifierWindow", "magnifier", &form10Layout},
};

// The row of a class, layout or short name; nullptr when no window has
// that name.
inline const WindowRow* findWindowRow(std::string_view name) {
    for (const WindowRow& row : kWindowRows)
        if (row.className == name || row.shortName == name || row.layout().name == name) return &row;
    return nullptr;
}

}  // namespace layouts
