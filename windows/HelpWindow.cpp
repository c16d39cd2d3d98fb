#include "windows/HelpWindow.h"

#include "layouts/WebAddresses.h"
#include "layouts/WindowLayouts.h"
#include "windows/Forms.h"

namespace windows {
namespace {

constexpr std::uint32_t kLinkLit = 0x004000;
constexpr std::uint32_t kLinkReset = 0x000000;

}  // namespace

HelpWindow::HelpWindow(Forms& forms) : BorderlessWindow(layouts::form4Layout()), forms_(forms) {
    for (const char* name : {"Label10", "Label12"}) {
        platform::Label& link = label(name);
        connect(&link, &platform::Label::mouseMoved, this, [&link] { link.setForeColor(kLinkLit); });
    }
    connect(&label("Label10"), &platform::Label::clicked, this, &HelpWindow::openOnlineTerms);
    connect(&label("Label12"), &platform::Label::clicked, this, &HelpWindow::openProductUpdate);
    connect(&image("Image1"), &platform::Image::clicked, this, &HelpWindow::closeWindow);
    bindKey(Qt::Key_Escape, image("Image1"));
}

void HelpWindow::onBackgroundMouseMove(Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
    label("Label12").setForeColor(kLinkReset);
    label("Label10").setForeColor(kLinkReset);
}

void HelpWindow::openOnlineTerms() {
    setBusy(true);
    forms_.shell().open(layouts::kOnlineTermsAddress);
    setBusy(false);
}

void HelpWindow::openProductUpdate() {
    setBusy(true);
    forms_.shell().open(layouts::kProductUpdateAddress);
    setBusy(false);
}

void HelpWindow::closeWindow() { unload(); }

}  // namespace windows
