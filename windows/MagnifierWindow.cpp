#include "windows/MagnifierWindow.h"

#include "layouts/WindowLayouts.h"
#include "platform/Accessibility.h"
#include "windows/MainWindow.h"
#include "windows/Forms.h"

namespace windows {

MagnifierWindow::MagnifierWindow(Forms& forms)
    : BorderlessWindow(layouts::form10Layout()), largeMeaning(multiLineTextBox("Text1")), largeOrigin(multiLineTextBox("Text2")), forms_(forms) {
    connect(&image("Image1"), &platform::Image::clicked, this, &MagnifierWindow::closeWindow);
    connect(&image("Image2"), &platform::Image::clicked, this, &MagnifierWindow::enlarge);
    connect(&image("Image3"), &platform::Image::clicked, this, &MagnifierWindow::reduce);
    bindKey(Qt::Key_Escape, image("Image1"));
    // The headings over the two boxes name them.
    platform::setLabelledBy(largeMeaning, label("Label1"));
    platform::setLabelledBy(largeOrigin, label("Label2"));
}

void MagnifierWindow::onLoad() { largeMeaning.setText(forms_.mainWindow().meaningBox.text()); }

void MagnifierWindow::enlarge() {
    largeMeaning.setFontSize(16);
    largeOrigin.setFontSize(16);
}

void MagnifierWindow::reduce() {
    largeMeaning.setFontSize(14);
    largeOrigin.setFontSize(14);
}

void MagnifierWindow::closeWindow() { unload(); }

}  // namespace windows
