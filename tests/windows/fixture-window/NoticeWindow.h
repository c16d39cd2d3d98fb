// The notice window of the add-a-window fixture: a line of text and a close
// button.
#pragma once

#include "shell/BorderlessWindow.h"

namespace windows {

class Forms;

class NoticeWindow : public shell::BorderlessWindow {
    Q_OBJECT
public:
    explicit NoticeWindow(Forms& forms);

    platform::Image& closeButton;
};

}  // namespace windows
