/*
 * Builds the notice window from its layout's label and picture button, and closes the window when
 * that button is clicked or Escape is pressed.
 */
#include "windows/NoticeWindow.h"

#include "layouts/WindowLayouts.h"

namespace windows {

// Delegates so that the member initialisers can read each control's layout entry by its role.
NoticeWindow::NoticeWindow() : NoticeWindow(layouts::form6Controls()) {}

NoticeWindow::NoticeWindow(const layouts::Form6Controls& c)
    : BorderlessWindow(layouts::form6Layout()),
      notice(makeControl<platform::Label>(c.notice)),
      closeButton(makeControl<platform::PictureButton>(c.closeButton)) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, closeButton);
    finishControls();
}

}  // namespace windows
