#include "windows/NoticeWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

NoticeWindow::NoticeWindow() : BorderlessWindow(layouts::form6Layout()), closeButton(pictureButton("Image1")) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, closeButton);
}

}  // namespace windows
