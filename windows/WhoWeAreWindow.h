// The who-we-are window: static credits.
#pragma once

#include "frame/BorderlessWindow.h"

namespace windows {

class WhoWeAreWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    WhoWeAreWindow();

    // The window's one control that does something.
    platform::PictureButton& closeButton;
};

}  // namespace windows
