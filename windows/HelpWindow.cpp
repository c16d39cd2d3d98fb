#include "windows/HelpWindow.h"

#include "layouts/Palette.h"
#include "layouts/WebAddresses.h"
#include "layouts/WindowLayouts.h"
#include "platform/Colours.h"

namespace windows {

HelpWindow::HelpWindow(platform::LinkOpener& links)
    : BorderlessWindow(layouts::form4Layout()),
      onlineTermsLink(labelButton("Label10")),
      updateLink(labelButton("Label12")),
      closeButton(pictureButton("Image1")),
      links_{&onlineTermsLink, &updateLink},
      linkOpener_(links) {
    // A link lights up while the pointer moves over it, until it moves over
    // the background.
    for (platform::LabelButton* link : links_)
        connect(link, &platform::LabelButton::mouseMoved, this,
                [link] { link->setTextColour(platform::toQColor(layouts::kDarkGreen)); });
    connect(&onlineTermsLink, &platform::LabelButton::clicked, this, &HelpWindow::openOnlineTerms);
    connect(&updateLink, &platform::LabelButton::clicked, this, &HelpWindow::openProductUpdate);
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, closeButton);
}

void HelpWindow::onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    for (platform::LabelButton* link : links_) link->setTextColour(Qt::black);
}

void HelpWindow::openOnlineTerms() {
    setBusy(true);
    linkOpener_.open(layouts::kOnlineTermsAddress);
    setBusy(false);
}

void HelpWindow::openProductUpdate() {
    setBusy(true);
    linkOpener_.open(layouts::kProductUpdateAddress);
    setBusy(false);
}

}  // namespace windows
