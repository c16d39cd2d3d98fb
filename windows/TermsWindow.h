// The terms window: the offline terms and a read-only disclaimer box.
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form5Layout.h"

namespace windows {

class TermsWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    TermsWindow();

private:
    // The window's controls, in its layout's order (layouts/Form5Layout.h).
    platform::MultiLineTextBox& disclaimerBox;
    platform::Label& protectionNotice;
    platform::PictureButton& closeButton;
    const std::vector<platform::Label*> texts;

    explicit TermsWindow(const layouts::Form5Controls& controls);
};

}  // namespace windows
