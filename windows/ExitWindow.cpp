#include "windows/ExitWindow.h"

#include "layouts/WindowLayouts.h"
#include "windows/Forms.h"

namespace windows {

ExitWindow::ExitWindow(Forms& forms) : BorderlessWindow(layouts::form9Layout()), forms_(forms) {
    connect(&image("Image1"), &platform::Image::clicked, this, &ExitWindow::endProgram);
    connect(&image("Image2"), &platform::Image::clicked, this, &ExitWindow::closeWindow);
    // The question is part of the background picture.
    setAccessibleDescription(QStringLiteral("Are you sure you want to Exit?"));
    for (Qt::Key yes : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Y}) bindKey(yes, image("Image1"));
    for (Qt::Key no : {Qt::Key_Escape, Qt::Key_N}) bindKey(no, image("Image2"));
}

void ExitWindow::onBackgroundMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, int x, int y) {
    startDrag(buttons, QPoint(x, y));
}

void ExitWindow::endProgram() { forms_.endProgram(); }

void ExitWindow::closeWindow() { unload(); }

}  // namespace windows
