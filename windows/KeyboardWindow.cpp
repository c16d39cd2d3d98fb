#include "windows/KeyboardWindow.h"

#include "layouts/WindowLayouts.h"
#include "platform/GlyphText.h"

namespace windows {

KeyboardWindow::KeyboardWindow()
    : BorderlessWindow(layouts::form2Layout()),
      letterKeys(bindLetterKeys()),
      clearKey(pictureButton("Image51")),
      closeButton(pictureButton("Image52")) {
    // Like every on-screen keyboard, it never takes the focus: the search
    // box keeps it, and with it an input method's composition in progress.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    for (platform::PictureButton* key : letterKeys) {
        const QString letter = platform::glyphText(key->glyphCode());
        connect(key, &platform::PictureButton::clicked, this, [this, letter] { emit letterTyped(letter); });
    }
    connect(&clearKey, &platform::PictureButton::clicked, this, &KeyboardWindow::cleared);
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, closeButton);
}

// The letter keys are the layout's pictures that carry a glyph code.
std::vector<platform::PictureButton*> KeyboardWindow::bindLetterKeys() const {
    std::vector<platform::PictureButton*> keys;
    for (const auto& entry : layout().controls)
        if (entry.kind == layouts::ControlKind::Image && !entry.glyphCode.empty()) keys.push_back(&pictureButton(entry.name));
    return keys;
}

}  // namespace windows
