// The on-screen keyboard: letter keys write their glyph codes into the main
// window's search box, the clear key empties it.
#pragma once

#include "shell/BorderlessWindow.h"

#include <string_view>

namespace windows {

class Forms;

class KeyboardWindow : public shell::BorderlessWindow {
    Q_OBJECT
public:
    explicit KeyboardWindow(Forms& forms);

private:
    void typeLetter(std::string_view glyphCode);  // the keys Image1 ... Image50
    void clearSearch();
    void closeKeyboard();

    Forms& forms_;
};

}  // namespace windows
