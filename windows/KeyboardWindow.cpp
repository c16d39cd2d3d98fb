#include "windows/KeyboardWindow.h"

#include "layouts/WindowLayouts.h"

#include <stdexcept>
#include <string>

namespace windows {

KeyboardWindow::KeyboardWindow()
    : BorderlessWindow(layouts::form2Layout()),
      letterKeys(bindLetterKeys()),
      clearKey(image("Image51")),
      closeButton(image("Image52")) {
    // Like every on-screen keyboard, it never takes the focus: the search
    // box keeps it, and with it an input method's composition in progress.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    for (platform::Image* key : letterKeys) {
        const QByteArray code(key->glyphCode().data(), static_cast<qsizetype>(key->glyphCode().size()));
        connect(key, &platform::Image::clicked, this, [this, code] { emit letterTyped(code); });
    }
    connect(&clearKey, &platform::Image::clicked, this, &KeyboardWindow::cleared);
    connect(&closeButton, &platform::Image::clicked, this, &KeyboardWindow::unload);
    bindKey(Qt::Key_Escape, closeButton);
}

// The letter keys are the layout's pictures that carry a glyph code.
std::vector<platform::Image*> KeyboardWindow::bindLetterKeys() const {
    std::vector<platform::Image*> keys;
    for (const auto& entry : layout().controls)
        if (entry.kind == layouts::ControlKind::Image && !entry.glyphCode.empty()) keys.push_back(&image(entry.name));
    return keys;
}

platform::Image& KeyboardWindow::letterKey(std::string_view glyphCode) const {
    for (platform::Image* key : letterKeys)
        if (key->glyphCode() == glyphCode) return *key;
    throw std::logic_error("no key types " + std::string(glyphCode));
}

}  // namespace windows
