// The terms window: the offline terms and a read-only disclaimer box.
#pragma once

#include "frame/BorderlessWindow.h"

namespace windows {

class TermsWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    TermsWindow();

    // The window's controls, named for what they are.
    platform::MultiLineTextBox& disclaimerBox;
    platform::PictureButton& closeButton;
};

}  // namespace windows
