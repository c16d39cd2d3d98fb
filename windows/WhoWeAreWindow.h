// The who-we-are window: static credits.
#pragma once

#include "frame/BorderlessWindow.h"

namespace windows {

class AppWindows;

class WhoWeAreWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    explicit WhoWeAreWindow(AppWindows& appWindows);

    // The window's one control that does something.
    platform::Image& closeButton;
};

}  // namespace windows
