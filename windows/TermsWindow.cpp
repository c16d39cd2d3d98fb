#include "windows/TermsWindow.h"

#include "layouts/WindowLayouts.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace windows {

TermsWindow::TermsWindow()
    : BorderlessWindow(layouts::form5Layout()),
      disclaimerBox(multiLineTextBox("Text1")),
      closeButton(pictureButton("Image3")) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, closeButton);
    // The disclaimer box opens at its first line: moving the caret there also
    // scrolls the view to it.
    disclaimerBox.plainTextEdit()->moveCursor(QTextCursor::Start);
}

}  // namespace windows
