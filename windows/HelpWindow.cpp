/*
 * Builds the help window from the form4 layout. Its two link labels open fixed web addresses
 * through the LinkOpener passed in, and its close button or Escape closes it. Hover colouring is
 * kept by two paths: each link's own move signal lights that link, and the background move handler
 * resets both links.
 */
#include "windows/HelpWindow.h"

#include "layouts/Palette.h"
#include "layouts/WebAddresses.h"
#include "layouts/WindowLayouts.h"
#include "platform/Colours.h"

namespace windows {

// Delegates to the private constructor so that every control reference can be initialised from
// form4Controls().
HelpWindow::HelpWindow(platform::LinkOpener& links) : HelpWindow(layouts::form4Controls(), links) {}

HelpWindow::HelpWindow(const layouts::Form4Controls& c, platform::LinkOpener& links)
    : BorderlessWindow(layouts::form4Layout()),
      updateLink(makeControl<platform::LabelButton>(c.updateLink)),
      updateHeading(makeControl<platform::Label>(c.updateHeading)),
      onlineTermsLink(makeControl<platform::LabelButton>(c.onlineTermsLink)),
      onlineTermsHeading(makeControl<platform::Label>(c.onlineTermsHeading)),
      contactLines(makeControls<platform::Label>(c.contactLines)),
      closeButton(makeControl<platform::PictureButton>(c.closeButton)),
      links_{&onlineTermsLink, &updateLink},
      linkOpener_(links) {
    // A link lights up while the pointer moves over it, until it moves over
    // the background.
    for (platform::LabelButton* link : links_)
        connect(link, &platform::LabelButton::mouseMoved, this,
                [link] { link->setTextColour(platform::toQColor(layouts::kDarkGreen)); });
    // The online terms label and the update label each open their own address.
    connect(&onlineTermsLink, &platform::LabelButton::clicked, this, &HelpWindow::openOnlineTerms);
    connect(&updateLink, &platform::LabelButton::clicked, this, &HelpWindow::openProductUpdate);
    connect(&closeButton, &platform::PictureButton::clicked, this, &QWidget::close);
    bindKey(Qt::Key_Escape, closeButton);
    finishControls();
}

// Every move over the background resets both links to black, whether or not they were lit.
void HelpWindow::onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    for (platform::LabelButton* link : links_) link->setTextColour(Qt::black);
}

void HelpWindow::openOnlineTerms() {
    // The window is marked busy for the length of the open call and cleared once that call
    // returns.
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
