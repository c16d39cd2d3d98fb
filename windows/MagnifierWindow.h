// The magnifier: the meaning and origin of the main window in larger type.
#pragma once

#include "shell/BorderlessWindow.h"

namespace windows {

class Forms;

class MagnifierWindow : public shell::BorderlessWindow {
    Q_OBJECT
public:
    explicit MagnifierWindow(Forms& forms);

    platform::MultiLineTextBox& largeMeaning;  // meaning
    platform::MultiLineTextBox& largeOrigin;  // origin

protected:
    void onLoad() override;

private:
    void closeWindow();
    void enlarge();
    void reduce();

    Forms& forms_;
};

}  // namespace windows
