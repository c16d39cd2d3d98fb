// The on-screen keyboard: a letter key's click says which glyph code it
// types, the clear key's that the search is to be emptied. Whoever opened
// the keyboard connects to these (the window owner: the main window's search box).
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form2Layout.h"

#include <QString>

#include <vector>

namespace windows {

class KeyboardWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    KeyboardWindow();

private:
    // The window's controls, in its layout's order (layouts/Form2Layout.h).
    const std::vector<platform::PictureButton*> letterKeys;  // each knows its glyph code; the window owns them
    platform::PictureButton& clearKey;
    platform::PictureButton& closeButton;

signals:
    // The key's glyph code as the search box holds it (platform::glyphText).
    void letterTyped(const QString& glyphText);
    void cleared();

private:
    explicit KeyboardWindow(const layouts::Form2Controls& controls);
};

}  // namespace windows
