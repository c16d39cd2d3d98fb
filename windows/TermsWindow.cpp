#include "windows/TermsWindow.h"

#include "layouts/WindowLayouts.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace windows {

TermsWindow::TermsWindow() : TermsWindow(layouts::form5Controls()) {}

TermsWindow::TermsWindow(const layouts::Form5Controls& c)
    : BorderlessWindow(layouts::form5Layout()),
      disclaimerBox(makeControl<platform::MultiLineTextBox>(c.disclaimerBox)),
      protectionNotice(makeControl<platform::Label>(c.protectionNotice)),
      closeButton(makeControl<platform::PictureButton>(c.closeButton)),
      texts(makeControls<platform::Label>(c.texts)) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, closeButton);
    // The disclaimer box opens at its first line: moving the caret there also
    // scrolls the view to it.
    disclaimerBox.plainTextEdit()->moveCursor(QTextCursor::Start);
    finishControls({&disclaimerBox});
}

}  // namespace windows
