#include "windows/MagnifierWindow.h"

#include "layouts/WindowLayouts.h"
#include "platform/Accessibility.h"

namespace windows {

MagnifierWindow::MagnifierWindow()
    : BorderlessWindow(layouts::form10Layout()),
      meaningBox(multiLineTextBox("Text1")),
      originBox(multiLineTextBox("Text2")),
      meaningHeading(label("Label1")),
      originHeading(label("Label2")),
      closeButton(pictureButton("Image1")),
      largerButton(pictureButton("Image2")),
      smallerButton(pictureButton("Image3")) {
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    connect(&largerButton, &platform::PictureButton::clicked, this, &MagnifierWindow::enlarge);
    connect(&smallerButton, &platform::PictureButton::clicked, this, &MagnifierWindow::reduce);
    bindKey(Qt::Key_Escape, closeButton);
    // The headings over the two boxes name them.
    platform::setLabelledBy(meaningBox, meaningHeading);
    platform::setLabelledBy(originBox, originHeading);
}

void MagnifierWindow::setMeaning(const QString& meaning) { meaningBox.setText(meaning); }

void MagnifierWindow::setOrigin(const QString& origin) { originBox.setText(origin); }

void MagnifierWindow::enlarge() {
    meaningBox.setFontSize(16);
    originBox.setFontSize(16);
}

void MagnifierWindow::reduce() {
    meaningBox.setFontSize(14);
    originBox.setFontSize(14);
}

}  // namespace windows
