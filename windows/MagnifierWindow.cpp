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
      closeButton(image("Image1")),
      largerButton(image("Image2")),
      smallerButton(image("Image3")) {
    connect(&closeButton, &platform::Image::clicked, this, &MagnifierWindow::unload);
    connect(&largerButton, &platform::Image::clicked, this, &MagnifierWindow::enlarge);
    connect(&smallerButton, &platform::Image::clicked, this, &MagnifierWindow::reduce);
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
