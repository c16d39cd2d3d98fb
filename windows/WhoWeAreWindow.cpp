#include "windows/WhoWeAreWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

WhoWeAreWindow::WhoWeAreWindow(Forms&) : BorderlessWindow(layouts::form3Layout()) {
    connect(&image("Image1"), &platform::Image::clicked, this, &WhoWeAreWindow::closeWindow);
    bindKey(Qt::Key_Escape, image("Image1"));
}

void WhoWeAreWindow::closeWindow() { unload(); }

}  // namespace windows
