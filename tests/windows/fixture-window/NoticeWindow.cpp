#include "windows/NoticeWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

NoticeWindow::NoticeWindow(Forms&) : BorderlessWindow(layouts::form6Layout()) {
    connect(&image("Image1"), &platform::Image::clicked, this, &NoticeWindow::closeWindow);
    bindKey(Qt::Key_Escape, image("Image1"));
}

void NoticeWindow::closeWindow() { unload(); }

}  // namespace windows
