#include "windows/ExitWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

ExitWindow::ExitWindow()
    : BorderlessWindow(layouts::form9Layout()), yesButton(pictureButton("Image1")), noButton(pictureButton("Image2")) {
    connect(&yesButton, &platform::PictureButton::clicked, this, &ExitWindow::exitConfirmed);
    connect(&noButton, &platform::PictureButton::clicked, this, &QWidget::close);
    // The question is part of the background picture.
    setAccessibleDescription(QStringLiteral("Are you sure you want to Exit?"));
    for (Qt::Key yes : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Y}) bindKey(yes, yesButton);
    for (Qt::Key no : {Qt::Key_Escape, Qt::Key_N}) bindKey(no, noButton);
}

void ExitWindow::onBackgroundMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
    startDrag(buttons, QPoint(x, y));
}

}  // namespace windows
