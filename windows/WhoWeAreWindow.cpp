#include "windows/WhoWeAreWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

WhoWeAreWindow::WhoWeAreWindow() : BorderlessWindow(layouts::form3Layout()), closeButton(pictureButton("Image1")) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, closeButton);
}

}  // namespace windows
