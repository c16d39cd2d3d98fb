// The who-we-are window: static credits.
#pragma once

#include "shell/BorderlessWindow.h"

namespace windows {

class Forms;

class WhoWeAreWindow : public shell::BorderlessWindow {
    Q_OBJECT
public:
    explicit WhoWeAreWindow(Forms& forms);

    // The window's one control that does something.
    platform::Image& closeButton;
};

}  // namespace windows
