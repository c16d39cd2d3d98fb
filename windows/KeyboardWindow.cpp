#include "windows/KeyboardWindow.h"

#include "layouts/WindowLayouts.h"
#include "platform/GlyphText.h"
#include "windows/MainWindow.h"
#include "windows/Forms.h"

namespace windows {

KeyboardWindow::KeyboardWindow(Forms& forms) : BorderlessWindow(layouts::form2Layout()), forms_(forms) {
    // Like every on-screen keyboard, it never takes the focus: the search
    // box keeps it, and with it an input method's composition in progress.
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Each letter key's glyph code is part of its layout entry.
    for (const auto& entry : layout().controls) {
        if (entry.kind != layouts::ControlKind::Image || entry.glyphCode.empty()) continue;
        const std::string_view code = entry.glyphCode;
        connect(&image(entry.name), &platform::Image::clicked, this, [this, code] { typeLetter(code); });
    }
    connect(&image("Image51"), &platform::Image::clicked, this, &KeyboardWindow::clearSearch);
    connect(&image("Image52"), &platform::Image::clicked, this, &KeyboardWindow::closeKeyboard);
    bindKey(Qt::Key_Escape, image("Image52"));
}

// Replaces the search box's selection (or inserts at its caret) without
// activating the main window; the box's change handling runs the search. A
// composition in progress is committed first (replaceSelection).
void KeyboardWindow::typeLetter(std::string_view glyphCode) {
    forms_.mainWindow().searchBox.replaceSelection(platform::glyphText(glyphCode));
}

void KeyboardWindow::clearSearch() { forms_.mainWindow().searchBox.setText(QString()); }

void KeyboardWindow::closeKeyboard() { unload(); }

}  // namespace windows
