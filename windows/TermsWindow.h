// The terms window: the offline terms and a read-only disclaimer box.
#pragma once

#include "shell/BorderlessWindow.h"

namespace windows {

class Forms;

class TermsWindow : public shell::BorderlessWindow {
    Q_OBJECT
public:
    explicit TermsWindow(Forms& forms);

    // The window's controls, named for what they are.
    platform::MultiLineTextBox& disclaimerBox;
    platform::Image& closeButton;

protected:
    void onLoad() override;
};

}  // namespace windows
