// The who-we-are window: static credits.
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form3Layout.h"

namespace windows {

class WhoWeAreWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    WhoWeAreWindow();

private:
    // The window's controls, in its layout's order (layouts/Form3Layout.h);
    // the close button is the one that does something.
    const std::vector<platform::Label*> titleLines;
    platform::PictureButton& closeButton;
    const std::vector<platform::Label*> creditLines;

    explicit WhoWeAreWindow(const layouts::Form3Controls& controls);
};

}  // namespace windows
