#include "windows/KeyboardWindow.h"

#include "layouts/WindowLayouts.h"
#include "platform/GlyphText.h"

namespace windows {

KeyboardWindow::KeyboardWindow() : KeyboardWindow(layouts::form2Controls()) {}

KeyboardWindow::KeyboardWindow(const layouts::Form2Controls& c)
    : BorderlessWindow(layouts::form2Layout()),
      letterKeys(makeControls<platform::PictureButton>(c.letterKeys)),
      clearKey(makeControl<platform::PictureButton>(c.clearKey)),
      closeButton(makeControl<platform::PictureButton>(c.closeButton)) {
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
    finishControls();
}

}  // namespace windows
