#include "windows/TermsWindow.h"

#include "layouts/WindowLayouts.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace windows {

TermsWindow::TermsWindow(Forms&) : BorderlessWindow(layouts::form5Layout()) {
    connect(&image("Image3"), &platform::Image::clicked, this, &TermsWindow::closeWindow);
    bindKey(Qt::Key_Escape, image("Image3"));
}

// The disclaimer box opens at its first line: moving the caret there also
// scrolls the view to it.
void TermsWindow::onLoad() {
    multiLineTextBox("Text1").plainTextEdit()->moveCursor(QTextCursor::Start);
}

void TermsWindow::closeWindow() { unload(); }

}  // namespace windows
