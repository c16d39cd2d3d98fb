// The notice window of the add-a-window fixture: a line of text and a close
// button.
#pragma once

#include "frame/BorderlessWindow.h"

namespace windows {

class NoticeWindow : public frame::BorderlessWindow {
    Q_OBJECT
public:
    NoticeWindow();

    platform::PictureButton& closeButton;
};

}  // namespace windows
