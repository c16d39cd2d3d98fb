#include "windows/NoticeWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

NoticeWindow::NoticeWindow() : BorderlessWindow(layouts::form6Layout()), closeButton(pictureButton("Image1")) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &NoticeWindow::unload);
    bindKey(Qt::Key_Escape, closeButton);
}

}  // namespace windows
