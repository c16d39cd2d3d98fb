// The notice window of the add-a-window fixture: a line of text and a close
// button.
#pragma once

#include "frame/BorderlessWindow.h"
#include "layouts/Form6Layout.h"

namespace windows {

class NoticeWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    NoticeWindow();

private:
    // The window's controls, in its layout's order (layouts/Form6Layout.h).
    platform::Label& notice;
    platform::PictureButton& closeButton;

    explicit NoticeWindow(const layouts::Form6Controls& controls);
};

}  // namespace windows
