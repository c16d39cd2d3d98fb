#include "windows/WhoWeAreWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

WhoWeAreWindow::WhoWeAreWindow() : BorderlessWindow(layouts::form3Layout()), closeButton(image("Image1")) {
    connect(&closeButton, &platform::Image::clicked, this, &WhoWeAreWindow::unload);
    bindKey(Qt::Key_Escape, closeButton);
}

}  // namespace windows
