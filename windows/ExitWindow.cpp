/*
 * Builds the exit confirmation from the form9 layout and controls. "Yes" only emits exitConfirmed,
 * leaving the ending of the program to whoever listens, while "No" closes just this window.
 */
#include "windows/ExitWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

ExitWindow::ExitWindow() : ExitWindow(layouts::form9Controls()) {}

ExitWindow::ExitWindow(const layouts::Form9Controls& c)
    : BorderlessWindow(layouts::form9Layout()),
      noButton(makeControl<platform::PictureButton>(c.noButton)),
      yesButton(makeControl<platform::PictureButton>(c.yesButton)) {
    connect(&yesButton, &platform::PictureButton::clicked, this, &ExitWindow::exitConfirmed);
    connect(&noButton, &platform::PictureButton::clicked, this, &QWidget::close);
    // The question is part of the background picture.
    setAccessibleDescription(QStringLiteral("Are you sure you want to Exit?"));
    // Return, Enter and Y act as the yes button, and Escape and N as the no button, so a key and a
    // click have the same effect.
    for (Qt::Key yes : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Y}) bindKey(yes, yesButton);
    for (Qt::Key no : {Qt::Key_Escape, Qt::Key_N}) bindKey(no, noButton);
    finishControls();
}

void ExitWindow::onBackgroundMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
    // This runs on every background move; startDrag is given the buttons held at that moment.
    startDrag(buttons, QPoint(x, y));
}

}  // namespace windows
