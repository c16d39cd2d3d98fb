/*
 * Builds the magnifier from the form10 layout. It has two multi-line boxes whose text is set from
 * outside through setMeaning and setOrigin. When the window is created, the main window's current
 * meaning is passed to setMeaning. The larger and smaller buttons set both boxes to one fixed font
 * size, and Escape acts as the close button.
 */
#include "windows/MagnifierWindow.h"

#include "layouts/WindowLayouts.h"
#include "platform/Accessibility.h"

namespace windows {

MagnifierWindow::MagnifierWindow() : MagnifierWindow(layouts::form10Controls()) {}

MagnifierWindow::MagnifierWindow(const layouts::Form10Controls& c)
    : BorderlessWindow(layouts::form10Layout()),
      originBox(makeControl<platform::MultiLineTextBox>(c.originBox)),
      meaningBox(makeControl<platform::MultiLineTextBox>(c.meaningBox)),
      smallerButton(makeControl<platform::PictureButton>(c.smallerButton)),
      largerButton(makeControl<platform::PictureButton>(c.largerButton)),
      originHeading(makeControl<platform::Label>(c.originHeading)),
      meaningHeading(makeControl<platform::Label>(c.meaningHeading)),
      closeButton(makeControl<platform::PictureButton>(c.closeButton)) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    connect(&largerButton, &platform::PictureButton::clicked, this, &MagnifierWindow::enlarge);
    connect(&smallerButton, &platform::PictureButton::clicked, this, &MagnifierWindow::reduce);
    bindKey(Qt::Key_Escape, closeButton);
    // The headings over the two boxes name them.
    platform::setLabelledBy(meaningBox, meaningHeading);
    platform::setLabelledBy(originBox, originHeading);
    // Only the two text boxes are passed to finishControls, with the meaning box first.
    finishControls({&meaningBox, &originBox});
}

// Replaces the box's whole text each time.
void MagnifierWindow::setMeaning(const QString& meaning) { meaningBox.setText(meaning); }

void MagnifierWindow::setOrigin(const QString& origin) { originBox.setText(origin); }

// Both boxes get the same fixed sizes, so repeated clicks change nothing after the first. For
// example, enlarge sets 16, enlarging again keeps 16, and reduce returns both boxes to 14.
void MagnifierWindow::enlarge() {
    meaningBox.setFontSize(16);
    originBox.setFontSize(16);
}

void MagnifierWindow::reduce() {
    meaningBox.setFontSize(14);
    originBox.setFontSize(14);
}

}  // namespace windows
