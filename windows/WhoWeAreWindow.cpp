/*
 * Builds the who-we-are window from the form3 layout's controls, its label lines and a close
 * button. A click on the button or the Escape key closes the window.
 */
#include "windows/WhoWeAreWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

WhoWeAreWindow::WhoWeAreWindow() : WhoWeAreWindow(layouts::form3Controls()) {}

WhoWeAreWindow::WhoWeAreWindow(const layouts::Form3Controls& c)
    : BorderlessWindow(layouts::form3Layout()),
      titleLines(makeControls<platform::Label>(c.titleLines)),
      closeButton(makeControl<platform::PictureButton>(c.closeButton)),
      creditLines(makeControls<platform::Label>(c.creditLines)) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    // Escape goes through the close button, so it closes the window exactly as a click does.
    bindKey(Qt::Key_Escape, closeButton);
    finishControls();
}

}  // namespace windows
