// The on-screen keyboard: a letter key's click says which glyph code it
// types, the clear key's that the search is to be emptied. Whoever opened
// the keyboard connects to these (the window owner: the main window's search box).
#pragma once

#include "frame/BorderlessWindow.h"

#include <QString>

#include <vector>

namespace windows {

class KeyboardWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    KeyboardWindow();

    // The window's controls, named for what they are.
    const std::vector<platform::PictureButton*> letterKeys;  // in layout order; each knows its glyph code
    platform::PictureButton& clearKey;
    platform::PictureButton& closeButton;

signals:
    // The key's glyph code as the search box holds it (platform::glyphText).
    void letterTyped(const QString& glyphText);
    void cleared();

private:
    std::vector<platform::PictureButton*> bindLetterKeys() const;
};

}  // namespace windows
